/*
 * Fills the type registry with the engine's types in a single pass. Most classes describe
 * themselves in a static RegisterType, as Camera does with its fields and its enum, and this code
 * only calls them in turn. A new engine type needs its header included and its call added here.
 */
#include "Engine/Registration/EngineTypes.h"

#include "Engine/AR/ARCameraManager.h"
#include "Engine/AR/ARFace.h"
#include "Engine/AR/ARFaceManager.h"
#include "Engine/AR/ARSession.h"
#include "Engine/AR/ARTrackedImage.h"
#include "Engine/AR/ARTrackedImageManager.h"
#include "Engine/AR/XRReferenceImageLibrary.h"
#include "Engine/Audio/AudioTypes.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Input/InputAction.h"
#include "Engine/Localization/LocalizationTypes.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/RenderingAssets.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RawImage.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/RichText.h"
#include "Engine/UI/SafeAreaPanel.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Engine/Webcam/WebcamScanner.h"

namespace Engine {

// Callers may repeat this call and nothing here guards against a second run, so whatever it calls
// has to tolerate being registered again.
void RegisterEngineTypes() {
    TypeRegistry& registry = TypeRegistry::Instance();
    // SceneObject is described right here instead of in a RegisterType of its own; SetActive is
    // the one operation it offers by name.
    registry.Register<SceneObject>("SceneObject").Op("SetActive", &SceneObject::SetActive);
    RegisterRenderingLoaders();
    Camera::RegisterType();
    UI::Canvas::RegisterType();
    UI::CanvasGroup::RegisterType();
    UI::RectTransform::RegisterType();
    UI::Image::RegisterType();
    UI::RawImage::RegisterType();
    UI::Text::RegisterType();
    UI::RichText::RegisterType();
    UI::Button::RegisterType();
    UI::Toggle::RegisterType();
    UI::Slider::RegisterType();
    UI::Dropdown::RegisterType();
    UI::SafeAreaPanel::RegisterType();
    ARCameraManager::RegisterType();
    ARSession::RegisterType();
    ARTrackedImageManager::RegisterType();
    ARTrackedImage::RegisterType();
    ARFaceManager::RegisterType();
    ARFace::RegisterType();
    XRReferenceImageLibrary::RegisterType();
    InputAction::RegisterType();
    WebcamScanner::RegisterType();
    // Audio and localization each come in through one free function, not class by class.
    RegisterAudioTypes();
    RegisterLocalizationTypes();
}

} // namespace Engine
