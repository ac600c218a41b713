/*
 * Turns pictures in view into tracked objects, filtered by the reference library. The AR world
 * calls Refresh in the AR phase while a session is tracking; it looks up each picture's name in
 * the library, updates or creates the matching child object, drops those no longer matched, and
 * raises one event if anything was reported. Ids link sightings to objects across frames, while
 * names serve just for the library lookup.
 */
#include "Engine/AR/ARTrackedImageManager.h"

#include "Engine/AR/ARTrackedImage.h"
#include "Engine/AR/ARWorld.h"
#include "Engine/AR/MutableRuntimeReferenceImageLibrary.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/TypeRegistry.h"

#include <set>
#include <stdexcept>

namespace Engine {

void ARTrackedImageManager::SetRequestedMaxNumberOfMovingImages(int count) {
    // Zero is accepted. A rejected count leaves the earlier value unchanged.
    if (count < 0) {
        throw std::invalid_argument("the requested number of moving images cannot be negative");
    }
    requestedMaxNumberOfMovingImages = count;
}

bool ARTrackedImageManager::SupportsMutableLibrary() const {
    return Runtime::Current().GetService<ARWorld>().SupportsMutableLibrary();
}

Ref<RuntimeReferenceImageLibrary>
ARTrackedImageManager::CreateRuntimeLibrary(Ref<XRReferenceImageLibrary> from) const {
    std::vector<XRReferenceImage> images;
    // The images are copied out of the source, so adding to the new library does not alter it.
    if (const XRReferenceImageLibrary* source = from.Get()) {
        images = source->Images();
    }
    AssetStore& assets = Runtime::Current().Assets();
    if (SupportsMutableLibrary()) {
        return assets.Create<MutableRuntimeReferenceImageLibrary>(std::move(images));
    }
    return assets.Create<RuntimeReferenceImageLibrary>(std::move(images));
}

void ARTrackedImageManager::DropDestroyedTrackables() {
    // Entries dropped here are not reported as removed. If the picture is still in view, the same
    // refresh creates a new object for it and reports it as added.
    std::erase_if(trackables, [](const auto& entry) { return !entry.second; });
}

std::vector<ARTrackedImage*> ARTrackedImageManager::Trackables() const {
    std::vector<ARTrackedImage*> out;
    for (const auto& [id, image] : trackables) {
        if (ARTrackedImage* live = image.Get()) {
            out.push_back(live);
        }
    }
    return out;
}

int ARTrackedImageManager::TrackableCount() const {
    return static_cast<int>(Trackables().size());
}

ARTrackedImage* ARTrackedImageManager::GetTrackable(TrackableId id) const {
    const auto found = trackables.find(id);
    return found == trackables.end() ? nullptr : found->second.Get();
}

void ARTrackedImageManager::Refresh(const ARWorld& world) {
    // Has to run before the loops: a dead entry would block the emplace for its id, and the
    // removal loop dereferences entries without a check.
    DropDestroyedTrackables();
    const ReferenceImageLibrary* library = referenceLibrary.Get();
    ARTrackedImagesChangedEventArgs changes;
    std::set<TrackableId> inView;
    for (const ARWorld::Sighting& picture : world.Pictures()) {
        // With no library nothing matches, so the pictures followed so far all end up in the
        // removal loop.
        const XRReferenceImage* image = library ? library->FindByName(picture.name) : nullptr;
        if (!image) {
            continue;
        }
        // Marked after the library check, so a picture that is still visible but no longer named
        // counts as gone. With pictures 1 and 2 followed and a library naming just the first,
        // inView is {1} and 2 is removed.
        inView.insert(picture.id);
        ARTrackedImage* tracked = GetTrackable(picture.id);
        if (tracked) {
            changes.updated.push_back(tracked);
        } else {
            tracked =
                &GetSceneObject().CreateChild("Tracked image " + picture.name).AddComponent<ARTrackedImage>();
            trackables.emplace(picture.id, Ref<ARTrackedImage>(tracked));
            changes.added.push_back(tracked);
        }
        // New and known pictures both pass through here before the event, so an added image
        // already has its pose. The reference image is refreshed too, which picks up a changed
        // library.
        tracked->Follow(picture.id, *image, picture.state, picture.pose);
    }
    for (auto it = trackables.begin(); it != trackables.end();) {
        if (inView.contains(it->first)) {
            ++it;
            continue;
        }
        ARTrackedImage* gone = it->second.Get();
        changes.removed.push_back(gone);
        Destroy(gone->GetSceneObject());
        it = trackables.erase(it);
    }
    // Stays silent when nothing is followed and nothing has just left.
    if (!changes.added.empty() || !changes.updated.empty() || !changes.removed.empty()) {
        trackedImagesChanged.Invoke(changes);
    }
}

void ARTrackedImageManager::OnEnable() {
    ARWorld& world = Runtime::Current().GetService<ARWorld>();
    ARWorld::Track(world.imageManagers, *this);
}

void ARTrackedImageManager::OnDisable() {
    // Untracking stops further refreshes but keeps the followed objects; after re-enabling, the
    // next refresh reconciles them with the view.
    if (ARWorld* world = Runtime::Current().FindService<ARWorld>()) {
        ARWorld::Untrack(world->imageManagers, *this);
    }
}

void ARTrackedImageManager::OnDestroy() {
    // The tracked objects are children of this object, but destroying the component alone would
    // leave them behind, so they are destroyed explicitly.
    for (const auto& [id, image] : trackables) {
        if (ARTrackedImage* live = image.Get()) {
            Destroy(live->GetSceneObject());
        }
    }
    trackables.clear();
}

void ARTrackedImageManager::RegisterType() {
    TypeRegistry::Instance()
        .Register<ARTrackedImageManager>("ARTrackedImageManager")
        .Field("referenceLibrary", &ARTrackedImageManager::referenceLibrary)
        .Field("requestedMaxNumberOfMovingImages", &ARTrackedImageManager::requestedMaxNumberOfMovingImages);
}

} // namespace Engine
