#pragma once

#include "Engine/AR/ARTrackedImageManager.h"
#include "Engine/AR/ARTrackedImagesChangedEventArgs.h"
#include "Engine/AR/Guid.h"
#include "Engine/AR/XRReferenceImageLibrary.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Template.h"

#include <array>
#include <cstdint>

namespace Morvane::Base::UI {

// Shows one object on each of up to five printed pictures: the first five images of a fixed library
// map to five templates. A picture's object is placed when the tracker finds it, follows it while it is
// tracked, and is destroyed when the tracker drops it. Works on its own tracker, apart from the
// campaign's activity.
class ImageTrackingObjectManager : public Engine::Component {
public:
    static constexpr int slotCount = 5;

    // Counts the tracker's images in full tracking, and keeps the count.
    std::int32_t NumberOfTrackedImages();

    static void RegisterType();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ImageManagerOnTrackedImagesChanged(const Engine::ARTrackedImagesChangedEventArgs& obj);
    // The slot whose GUID the image's reference image has, or -1.
    static int SlotOf(const Engine::ARTrackedImage& image);

    Engine::Ref<Engine::ARTrackedImageManager> m_ImageManager;
    Engine::Ref<Engine::XRReferenceImageLibrary> m_ImageLibrary;
    Engine::Ref<Engine::Template> m_OneTemplate;
    Engine::Ref<Engine::SceneObject> m_SpawnedOneTemplate;
    Engine::Ref<Engine::Template> m_TwoTemplate;
    Engine::Ref<Engine::SceneObject> m_SpawnedTwoTemplate;
    Engine::Ref<Engine::Template> m_ThreeTemplate;
    Engine::Ref<Engine::SceneObject> m_SpawnedThreeTemplate;
    Engine::Ref<Engine::Template> m_FourTemplate;
    Engine::Ref<Engine::SceneObject> m_SpawnedFourTemplate;
    Engine::Ref<Engine::Template> m_FiveTemplate;
    Engine::Ref<Engine::SceneObject> m_SpawnedFiveTemplate;
    std::int32_t m_NumberOfTrackedImages = 0;

    // Shared by every spawner: the one enabled last decides them.
    static inline Engine::Guid s_FirstImageGUID;
    static inline Engine::Guid s_SecondImageGUID;
    static inline Engine::Guid s_ThirdImageGUID;
    static inline Engine::Guid s_FourthImageGUID;
    static inline Engine::Guid s_FifthImageGUID;

    using TemplateField = Engine::Ref<Engine::Template> ImageTrackingObjectManager::*;
    using SpawnedField = Engine::Ref<Engine::SceneObject> ImageTrackingObjectManager::*;
    static constexpr std::array<TemplateField, slotCount> templates{
        &ImageTrackingObjectManager::m_OneTemplate, &ImageTrackingObjectManager::m_TwoTemplate,
        &ImageTrackingObjectManager::m_ThreeTemplate, &ImageTrackingObjectManager::m_FourTemplate,
        &ImageTrackingObjectManager::m_FiveTemplate};
    static constexpr std::array<SpawnedField, slotCount> spawned{
        &ImageTrackingObjectManager::m_SpawnedOneTemplate, &ImageTrackingObjectManager::m_SpawnedTwoTemplate,
        &ImageTrackingObjectManager::m_SpawnedThreeTemplate,
        &ImageTrackingObjectManager::m_SpawnedFourTemplate,
        &ImageTrackingObjectManager::m_SpawnedFiveTemplate};
    static constexpr std::array<Engine::Guid*, slotCount> imageGuids{
        &s_FirstImageGUID, &s_SecondImageGUID, &s_ThirdImageGUID, &s_FourthImageGUID, &s_FifthImageGUID};
};

} // namespace Morvane::Base::UI
