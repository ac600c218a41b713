/*
 * Runs the RegisterType function of one class after another, which enters them in the engine's
 * type registry, where scene data and named calls find them. The order of the calls matters where
 * one class derives from another. A new component needs its header above and a call here, placed
 * after the call of its base.
 */
#include "Runtime/RuntimeTypes.h"

#include "Assets/Scripts/LoadScene.h"
#include "Engine/Registration/EngineTypes.h"
#include "Runtime/Colouring/PaintManager.h"
#include "Runtime/Data/APIClasses.h"
#include "Runtime/Data/APIDataManager.h"
#include "Runtime/Games/ARCharacterControls.h"
#include "Runtime/Games/AudioManager.h"
#include "Runtime/Games/CharacterController/ARCharacterController.h"
#include "Runtime/Games/CharacterController/JoystickCharacterController.h"
#include "Runtime/Games/EndlessRunner/EnableRandomObject.h"
#include "Runtime/Games/EndlessRunner/EndlessRunnerController.h"
#include "Runtime/Games/FaceTracking/FaceTrackingController.h"
#include "Runtime/Games/FactGather/FactGatherController.h"
#include "Runtime/Games/GameController.h"
#include "Runtime/Games/GameOverWindow.h"
#include "Runtime/General/Content/BaseCollectionManager.h"
#include "Runtime/General/InternetConnection.h"
#include "Runtime/General/LocalDataHolder.h"
#include "Runtime/General/QRCodeReader.h"
#include "Runtime/General/QRCodeScanner.h"
#include "Runtime/General/Rendering/AddToCameraStack.h"
#include "Runtime/ImageTacking/DynamicImageLibrary.h"
#include "Runtime/ImageTacking/ImageTrackingObjectManager.h"
#include "Runtime/ImageTacking/StaticImageLibrary.h"
#include "Runtime/Services/Finale.h"
#include "Runtime/Services/LoadAssetBundle.h"
#include "Runtime/Services/QRCodeFeedback.h"
#include "Runtime/Services/RemoteTextureLoader.h"
#include "Runtime/UI/CanvasUpdater.h"
#include "Runtime/UI/LocaleDropdown.h"
#include "Runtime/UI/LocaleOption.h"
#include "Runtime/UI/LocaleStringDropdown.h"
#include "Runtime/UI/LocaliseThisString.h"
#include "Runtime/UI/LocalizeDropdown.h"
#include "Runtime/UI/MainCameraFinder.h"
#include "Runtime/UI/MovingButton.h"
#include "Runtime/UI/SetStringLocalised.h"
#include "Runtime/UI/UICameraFinder.h"
#include "Runtime/UI/UIView.h"
#include "Runtime/UI/UniformScalePingPong.h"
#include "Runtime/UI/VersionNumber.h"
#include "Runtime/UI/Views/ViewColourScan.h"
#include "Runtime/UI/Views/ViewController.h"
#include "Runtime/UI/Views/ViewLandingPage.h"
#include "Runtime/UI/Views/ViewLoading.h"
#include "Runtime/UI/Views/ViewScanQRCode.h"

namespace Morvane {

void RegisterRuntimeTypes() {
    // App components build on engine classes such as Engine::Component, so the engine's types are
    // registered before them.
    Engine::RegisterEngineTypes();
    // This name is looked up without the using directive, which takes effect only for the lines
    // after it.
    LoadScene::RegisterType();
    using namespace Base::UI;
    // Bases before their subclasses: a subclass names its registered base.
    UIView::RegisterType();
    MovingButton::RegisterType();
    CanvasUpdater::RegisterType();
    ViewController::RegisterType();
    ViewLandingPage::RegisterType();
    ViewLoading::RegisterType();
    ViewScanQRCode::RegisterType();
    ViewColourScan::RegisterType();
    MainCameraFinder::RegisterType();
    UICameraFinder::RegisterType();
    UniformScalePingPong::RegisterType();
    VersionNumber::RegisterType();
    ::AddToCameraStack::RegisterType();
    ::LocaliseThisString::RegisterType();
    ::SetStringLocalised::RegisterType();
    // The directive above lets classes of Base::UI go without a prefix. Classes in Base itself
    // keep the Base:: prefix, and a leading :: picks a class from the global namespace.
    LocaleStringDropdown::RegisterType();
    LocaleOption::RegisterType();
    LocaleDropdown::RegisterType();
    LocalizeDropdown::RegisterType();
    Base::CampaignData::RegisterType();
    Base::CampaignResponse::RegisterType();
    Base::AppLogEvent::RegisterType();
    Base::APIDataManager::RegisterType();
    Base::LocalDataHolder::RegisterType();
    Base::InternetConnection::RegisterType();
    // This call also registers operations that can be called by name, such as LoadSceneBundle and
    // UnloadLastSceneTemplate. LoadTextureAsset is not among them and is called from C++ code.
    Base::LoadAssetBundle::RegisterType();
    Base::RemoteTextureLoader::RegisterType();
    ::QRCodeReader::RegisterType();
    QRCodeScanner::RegisterType();
    // Its scanner reference is registered as a field and its Result method as an operation.
    Base::QRCodeFeedback::RegisterType();
    ::ARCharacterController::RegisterType();
    ::ARCharacterControls::RegisterType();
    ::JoystickCharacterController::RegisterType();
    Base::Games::GameController::RegisterType();
    Base::PaintManager::RegisterType();
    Base::Games::EndlessRunnerController::RegisterType();
    Base::FactGatherController::RegisterType();
    Base::BaseCollectionManager::RegisterType();
    // Finale registers its name alone, without fields or operations, so scene data can place the
    // component but has nothing to set on it. The name is a string literal in its RegisterType, so
    // renaming the C++ class would not change what scene data must write.
    Base::Finale::RegisterType();
    Base::DynamicImageLibrary::RegisterType();
    Base::StaticImageLibrary::RegisterType();
    // This class belongs to Base::UI although its files lie beside the two image libraries above,
    // which is why it has no Base:: prefix.
    ImageTrackingObjectManager::RegisterType();
    ::GameOverWindow::RegisterType();
    ::AudioManager::RegisterType();
    ::FaceTrackingController::RegisterType();
    ::EnableRandomObject::RegisterType();
}

} // namespace Morvane
