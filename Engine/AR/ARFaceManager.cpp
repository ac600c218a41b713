/*
 * Mirrors the world's faces as scene objects. In the AR phase the world calls Refresh, which
 * matches sightings to known faces by id, places objects for new ones, destroys those whose id has
 * gone, and then raises one event with all the changes. Disabling just stops the refreshes: placed
 * faces stay until a later refresh finds them gone or the manager is destroyed.
 */
#include "Engine/AR/ARFaceManager.h"

#include "Engine/AR/ARFace.h"
#include "Engine/AR/ARWorld.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/TypeRegistry.h"

#include <exception>
#include <set>

namespace Engine {

std::vector<ARFace*> ARFaceManager::Trackables() const {
    std::vector<ARFace*> out;
    for (const auto& [id, face] : faces) {
        if (ARFace* live = face.Get()) {
            out.push_back(live);
        }
    }
    return out;
}

ARFace* ARFaceManager::GetFace(TrackableId id) const {
    const auto found = faces.find(id);
    return found == faces.end() ? nullptr : found->second.Get();
}

// Tries the template first and falls back to an empty child. Either way the result carries an
// ARFace, reusing one found on the placed object rather than adding a second.
ARFace& ARFaceManager::PlaceFace() {
    SceneObject* placed = nullptr;
    if (const Template* prefab = facePrefab.Get()) {
        try {
            placed = &Runtime::Current().Instantiate(*prefab, &GetSceneObject());
        } catch (const std::exception& e) {
            // The face is still followed, on a bare object, so that it is not lost to the app.
            Log::Error("The face template could not be placed: {}", e.what());
        }
    }
    if (!placed) {
        placed = &GetSceneObject().CreateChild("Face");
    }
    if (ARFace* own = placed->GetComponent<ARFace>()) {
        return *own;
    }
    return placed->AddComponent<ARFace>();
}

void ARFaceManager::Refresh(const ARWorld& world) {
    // Must come first: emplace below would not replace a dead entry under the same id, and the
    // removal loop dereferences its entries unchecked. A face whose object was destroyed elsewhere
    // but is still in view is therefore placed again and reported as added.
    std::erase_if(faces, [](const auto& entry) { return !entry.second; });
    ARFacesChangedEventArgs changes;
    std::set<TrackableId> inView;
    for (const ARWorld::Sighting& sighting : world.Faces()) {
        inView.insert(sighting.id);
        ARFace* face = GetFace(sighting.id);
        if (face) {
            changes.updated.push_back(face);
        } else {
            face = &PlaceFace();
            faces.emplace(sighting.id, Ref<ARFace>(face));
            changes.added.push_back(face);
        }
        // Runs before the event, so handlers read this frame's pose and state.
        face->Follow(sighting.id, sighting.state, sighting.pose);
    }
    for (auto it = faces.begin(); it != faces.end();) {
        if (inView.contains(it->first)) {
            ++it;
            continue;
        }
        ARFace* gone = it->second.Get();
        changes.removed.push_back(gone);
        Destroy(gone->GetSceneObject());
        // Erasing yields the next iterator; advancing the erased one would be invalid.
        it = faces.erase(it);
    }
    if (!changes.added.empty() || !changes.updated.empty() || !changes.removed.empty()) {
        facesChanged.Invoke(changes);
    }
}

void ARFaceManager::OnEnable() {
    ARWorld& world = Runtime::Current().GetService<ARWorld>();
    ARWorld::Track(world.faceManagers, *this);
}

void ARFaceManager::OnDisable() {
    if (ARWorld* world = Runtime::Current().FindService<ARWorld>()) {
        ARWorld::Untrack(world->faceManagers, *this);
    }
}

void ARFaceManager::OnDestroy() {
    // Entries may already be dead here, as the objects can be destroyed separately.
    for (const auto& [id, face] : faces) {
        if (ARFace* live = face.Get()) {
            Destroy(live->GetSceneObject());
        }
    }
    faces.clear();
}

void ARFaceManager::RegisterType() {
    TypeRegistry::Instance()
        .Register<ARFaceManager>("ARFaceManager")
        .Field("facePrefab", &ARFaceManager::facePrefab);
}

} // namespace Engine
