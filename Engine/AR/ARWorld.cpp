/*
 * Keeps the scripted list of pictures and faces in view and drives the trackers from it. Edits
 * change just the stored sightings; nothing is announced until the AR phase, when enabled managers
 * compare the lists with what they follow. Image managers are refreshed before face managers.
 * Sessions and managers enter and leave the lists through their own enable and disable hooks.
 */
#include "Engine/AR/ARWorld.h"

#include "Engine/AR/ARFaceManager.h"
#include "Engine/AR/ARSession.h"
#include "Engine/AR/ARTrackedImageManager.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

bool ARWorld::SessionRunning() const {
    return std::any_of(sessions.begin(), sessions.end(), [](const Ref<ARSession>& session) {
        // Being listed is not enough: the reference must be live and the component active at this
        // moment.
        return session && session->IsActiveAndEnabled();
    });
}

TrackingState ARWorld::SessionTrackingState() const {
    return SessionRunning() ? trackingState : TrackingState::None;
}

// The returned reference points into the vector, so use it before pictures are added or removed.
ARWorld::Sighting& ARWorld::Picture(const std::string& name) {
    auto found =
        std::find_if(pictures.begin(), pictures.end(), [&](const Sighting& s) { return s.name == name; });
    if (found == pictures.end()) {
        throw std::invalid_argument("no picture \"" + name + "\" is in view");
    }
    return *found;
}

ARWorld::Sighting& ARWorld::Face(TrackableId id) {
    auto found = std::find_if(faces.begin(), faces.end(), [&](const Sighting& s) { return s.id == id; });
    if (found == faces.end()) {
        throw std::invalid_argument("face " + std::to_string(id.value) + " is not in view");
    }
    return *found;
}

TrackableId ARWorld::AddPicture(const std::string& name, Pose pose, TrackingState state) {
    if (name.empty()) {
        throw std::invalid_argument("a picture in view needs its reference-image name");
    }
    if (std::any_of(pictures.begin(), pictures.end(), [&](const Sighting& s) { return s.name == name; })) {
        throw std::invalid_argument("picture \"" + name + "\" is already in view");
    }
    // Pictures and faces share one counter that starts at 1 and never reuses an id: a picture, a
    // face and another picture get 1, 2 and 3. A picture removed and added again is thus a new
    // trackable, even within one frame.
    pictures.push_back({TrackableId{++trackableCount}, name, pose, state});
    return pictures.back().id;
}

void ARWorld::MovePicture(const std::string& name, Pose pose) {
    Picture(name).pose = pose;
}

void ARWorld::SetPictureState(const std::string& name, TrackingState state) {
    Picture(name).state = state;
}

void ARWorld::RemovePicture(const std::string& name) {
    // The id is taken first because the name may refer to a string inside the list, which erasing
    // would shift.
    const TrackableId id = Picture(name).id;
    std::erase_if(pictures, [&](const Sighting& s) { return s.id == id; });
}

TrackableId ARWorld::AddFace(Pose pose, TrackingState state) {
    faces.push_back({TrackableId{++trackableCount}, {}, pose, state});
    return faces.back().id;
}

void ARWorld::MoveFace(TrackableId id, Pose pose) {
    Face(id).pose = pose;
}

void ARWorld::SetFaceState(TrackableId id, TrackingState state) {
    Face(id).state = state;
}

void ARWorld::RemoveFace(TrackableId id) {
    // Called for its exception when the id is not in view; erasing alone would ignore an unknown
    // id.
    Face(id);
    std::erase_if(faces, [&](const Sighting& s) { return s.id == id; });
}

void ARWorld::OnPhase(FramePhase phase) {
    // While tracking is None the managers are not refreshed at all, so they keep what they follow
    // and report no removals.
    if (phase != FramePhase::AR || SessionTrackingState() == TrackingState::None) {
        return;
    }
    // Handlers may add or remove trackers while the notifications go round.
    const std::vector<Ref<ARTrackedImageManager>> images = imageManagers;
    for (const Ref<ARTrackedImageManager>& ref : images) {
        if (ARTrackedImageManager* manager = ref.Get(); manager && manager->IsActiveAndEnabled()) {
            manager->Refresh(*this);
        }
    }
    // Copied after the image handlers have run, so a face manager they add to the list is still
    // refreshed in this phase.
    const std::vector<Ref<ARFaceManager>> faceSnapshot = faceManagers;
    for (const Ref<ARFaceManager>& ref : faceSnapshot) {
        if (ARFaceManager* manager = ref.Get(); manager && manager->IsActiveAndEnabled()) {
            manager->Refresh(*this);
        }
    }
}

} // namespace Engine
