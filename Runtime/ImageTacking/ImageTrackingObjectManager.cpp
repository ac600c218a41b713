/*
 * Ties a tracker's change events to spawned scene objects through five numbered slots. OnEnable
 * copies the GUIDs of the first five library images into the slots and then subscribes. From there
 * the event handler turns each image into a slot number and uses it to pick the matching template
 * and spawned-object field. OnDisable ends the subscription.
 */
#include "Runtime/ImageTacking/ImageTrackingObjectManager.h"

#include "Engine/AR/ARTrackedImage.h"
#include "Engine/AR/TrackingState.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeBuilder.h"

namespace Morvane::Base::UI {

void ImageTrackingObjectManager::OnEnable() {
    const Engine::XRReferenceImageLibrary* library = m_ImageLibrary.Get();
    if (!library) {
        Engine::Log::Error("ImageTrackingObjectManager: no reference-image library is set");
        return;
    }
    // Slots are filled in library order. With a library of three images, slots 0 to 2 are written,
    // slot 3 logs the error, and the return comes before the subscription, so this enabling brings
    // no events.
    for (int slot = 0; slot < slotCount; ++slot) {
        if (slot >= library->Count()) {
            Engine::Log::Error("ImageTrackingObjectManager: the reference-image library holds {} images, "
                               "image {} is missing; nothing is spawned",
                               library->Count(), slot);
            return;
        }
        *imageGuids[slot] = (*library)[slot].guid;
    }
    Engine::ARTrackedImageManager* manager = m_ImageManager.Get();
    if (!manager) {
        Engine::Log::Error("ImageTrackingObjectManager: no tracked-image manager is set");
        return;
    }
    // Subscribing comes last, so the handler cannot run from this subscription before all five
    // GUIDs are in place.
    manager->trackedImagesChanged.Add(this, &ImageTrackingObjectManager::ImageManagerOnTrackedImagesChanged);
}

void ImageTrackingObjectManager::OnDisable() {
    if (Engine::ARTrackedImageManager* manager = m_ImageManager.Get()) {
        manager->trackedImagesChanged.Remove(this,
                                             &ImageTrackingObjectManager::ImageManagerOnTrackedImagesChanged);
    }
}

int ImageTrackingObjectManager::SlotOf(const Engine::ARTrackedImage& image) {
    const Engine::Guid& guid = image.ReferenceImage().guid;
    // Images are matched by GUID, not by name. If two slots held the same GUID, the lower one
    // would win. The handler skips an image that gets -1, such as the sixth image of a larger
    // library.
    for (int slot = 0; slot < slotCount; ++slot) {
        if (*imageGuids[slot] == guid) {
            return slot;
        }
    }
    return -1;
}

void ImageTrackingObjectManager::ImageManagerOnTrackedImagesChanged(
    const Engine::ARTrackedImagesChangedEventArgs& obj) {
    for (const Engine::ARTrackedImage* image : obj.added) {
        const int slot = SlotOf(*image);
        if (slot < 0) {
            continue;
        }
        // The array holds pointers to members, so this reads the field of this very component:
        // slot 1 gives m_TwoTemplate.
        const Engine::Template* source = (this->*templates[slot]).Get();
        if (!source) {
            Engine::Log::Error("ImageTrackingObjectManager: no template is set for image {} ({})", slot,
                               image->ReferenceImage().name);
            continue;
        }
        const Engine::Transform& pose = image->GetTransform();
        // The new object starts at the image's current pose. Its reference goes into the slot's
        // field, where the two loops below look for it.
        this->*spawned[slot] =
            Engine::Runtime::Current().Instantiate(*source, pose.Position(), pose.Rotation());
    }
    for (const Engine::ARTrackedImage* image : obj.updated) {
        // An image in a lesser tracking state is passed over, so its object stays at the last pose
        // it was given.
        if (image->GetTrackingState() != Engine::TrackingState::Tracking) {
            continue;
        }
        const int slot = SlotOf(*image);
        if (slot < 0) {
            continue;
        }
        if (Engine::SceneObject* object = (this->*spawned[slot]).Get()) {
            const Engine::Transform& pose = image->GetTransform();
            object->GetTransform().SetPositionAndRotation(pose.Position(), pose.Rotation());
        }
    }
    for (const Engine::ARTrackedImage* image : obj.removed) {
        const int slot = SlotOf(*image);
        if (slot < 0) {
            continue;
        }
        // The slot may hold no object, for instance when its template was not set and the added
        // loop skipped it.
        if (Engine::SceneObject* object = (this->*spawned[slot]).Get()) {
            Engine::Destroy(*object);
        }
    }
}

std::int32_t ImageTrackingObjectManager::NumberOfTrackedImages() {
    // Each call recounts from zero, so without a manager the result is 0. Images outside the five
    // slots count too.
    m_NumberOfTrackedImages = 0;
    if (const Engine::ARTrackedImageManager* manager = m_ImageManager.Get()) {
        for (const Engine::ARTrackedImage* image : manager->Trackables()) {
            if (image->GetTrackingState() == Engine::TrackingState::Tracking) {
                ++m_NumberOfTrackedImages;
            }
        }
    }
    return m_NumberOfTrackedImages;
}

void ImageTrackingObjectManager::RegisterType() {
    using Self = ImageTrackingObjectManager;
    // Only the manager, the library and the templates are named fields. The spawned objects and
    // the count are run-time state.
    Engine::TypeRegistry::Instance()
        .Register<Self>("ImageTrackingObjectManager")
        .Field("m_ImageManager", &Self::m_ImageManager)
        .Field("m_ImageLibrary", &Self::m_ImageLibrary)
        .Field("m_OneTemplate", &Self::m_OneTemplate)
        .Field("m_TwoTemplate", &Self::m_TwoTemplate)
        .Field("m_ThreeTemplate", &Self::m_ThreeTemplate)
        .Field("m_FourTemplate", &Self::m_FourTemplate)
        .Field("m_FiveTemplate", &Self::m_FiveTemplate);
}

} // namespace Morvane::Base::UI
