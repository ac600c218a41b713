#pragma once

#include "Engine/AR/Guid.h"
#include "Engine/AR/Pose.h"
#include "Engine/AR/TrackableId.h"
#include "Engine/AR/TrackingState.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Service.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

class ARSession;
class ARTrackedImageManager;
class ARFaceManager;

// The simulated device's view of the world for AR: the session's tracking state, which printed
// pictures and faces it sees and where, and what its image tracker can do. Tests and the scenario
// script it; changes reach the trackers in the AR phase of the next frame.
//
// Trackers follow the world only while an AR session runs (an ARSession active and enabled) and its
// tracking state is not None. In each AR phase an enabled image tracker reports, for every picture in
// view that a reference image of its library names: added the first time, updated in every later frame
// (with the current pose and state), removed once the picture leaves the view or its library no
// longer names it. Face managers do the same for faces.
class ARWorld : public Service {
public:
    struct Sighting {
        TrackableId id;
        // The printed picture's reference-image name; empty for faces.
        std::string name;
        Pose pose;
        TrackingState state = TrackingState::Tracking;
    };

    // The session's tracking state while a session runs; Tracking unless set otherwise.
    void SetTrackingState(TrackingState state) { trackingState = state; }
    // What the app reads: None while no session runs, the device's state otherwise.
    TrackingState SessionTrackingState() const;
    bool SessionRunning() const;

    // Whether the image tracker takes pictures at run time (mutable libraries). True unless set.
    void SetSupportsMutableLibrary(bool value) { supportsMutableLibrary = value; }
    bool SupportsMutableLibrary() const { return supportsMutableLibrary; }

    // Pictures in view, one per reference-image name. Each of these throws std::invalid_argument for
    // an empty name, for adding a name already in view, or for naming a picture not in view.
    TrackableId AddPicture(const std::string& name, Pose pose, TrackingState state = TrackingState::Tracking);
    void MovePicture(const std::string& name, Pose pose);
    // Lost from sight: Limited (or None); Tracking again when found.
    void SetPictureState(const std::string& name, TrackingState state);
    void RemovePicture(const std::string& name);
    const std::vector<Sighting>& Pictures() const { return pictures; }

    // Faces in view. The id-taking calls throw std::invalid_argument for a face not in view.
    TrackableId AddFace(Pose pose, TrackingState state = TrackingState::Tracking);
    void MoveFace(TrackableId id, Pose pose);
    void SetFaceState(TrackableId id, TrackingState state);
    void RemoveFace(TrackableId id);
    const std::vector<Sighting>& Faces() const { return faces; }

    // A GUID no other call of this run returns.
    Guid NewGuid() { return Guid(0x0000000000004000ULL, 0x8000000000000000ULL | ++guidCount); }

    void OnPhase(FramePhase phase) override;

private:
    friend class ARSession;
    friend class ARTrackedImageManager;
    friend class ARFaceManager;

    template <class T> static void Track(std::vector<Ref<T>>& list, T& item) {
        if (std::none_of(list.begin(), list.end(), [&](const Ref<T>& ref) { return ref == &item; })) {
            list.emplace_back(&item);
        }
    }
    template <class T> static void Untrack(std::vector<Ref<T>>& list, T& item) {
        std::erase_if(list, [&](const Ref<T>& ref) { return !ref || ref == &item; });
    }
    Sighting& Picture(const std::string& name);
    Sighting& Face(TrackableId id);

    TrackingState trackingState = TrackingState::Tracking;
    bool supportsMutableLibrary = true;
    std::vector<Sighting> pictures;
    std::vector<Sighting> faces;
    std::uint64_t trackableCount = 0;
    std::uint64_t guidCount = 0;
    std::vector<Ref<ARSession>> sessions;
    std::vector<Ref<ARTrackedImageManager>> imageManagers;
    std::vector<Ref<ARFaceManager>> faceManagers;
};

} // namespace Engine
