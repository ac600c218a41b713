/*
 * Runs the scan screen's cycle of clearing, arming and re-arming. Appearing frees the previous
 * campaign's assets, starts a routine that brings up the AR warning a frame later, and sets the
 * reader ready; disappearing withdraws the ready state and hides the messages. A failed check
 * starts a timed message, and the shown flag and visibility count, changed by both transitions,
 * tell that routine whether it may still arm the reader.
 */
#include "Runtime/UI/Views/ViewScanQRCode.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/TypeRegistry.h"
#include "Runtime/General/InternetConnection.h"
#include "Runtime/General/QRCodeReader.h"
#include "Runtime/General/QRCodeScanner.h"
#include "Runtime/Services/LoadAssetBundle.h"
#include "Runtime/UI/Views/ViewController.h"
#include "Runtime/UI/Views/ViewLoading.h"

namespace Morvane::Base::UI {

using Engine::Ref;
using Engine::Routine;
using Engine::SceneObject;

namespace {
constexpr double failureMessageTime = 5;

void SetActiveIfSet(const Ref<SceneObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}
} // namespace

// The first screen created becomes the shared instance; a later one has its whole scene object
// destroyed. The base set-up runs in both cases.
void ViewScanQRCode::OnCreate() {
    if (!instance) {
        instance = this;
    } else if (instance.Get() != this) {
        Engine::Destroy(GetSceneObject());
    }
    UIView::OnCreate();
}

void ViewScanQRCode::ViewWillAppear() {
    UIView::ViewWillAppear();
    shown = true;
    ++visibilityChanges;
    LoadAssetBundle& loader = *LoadAssetBundle::instance;
    loader.unloadBundle.Invoke();
    // Textures are released before the unload, because UnloadUnused drops only assets that nothing
    // refers to and would pass over those still held.
    loader.ReleaseAllTextures();
    Engine::Runtime::Current().Assets().UnloadUnused();
    HideFailureMessages();
    StartRoutine(WaitForSceneChange());
    QRCodeReader::Instance()->SetReady(true);
}

void ViewScanQRCode::ViewWillDisappear() {
    UIView::ViewWillDisappear();
    shown = false;
    // Changing the count here makes a failure routine that is still waiting fail its comparison,
    // so it cannot arm the reader for a hidden screen.
    ++visibilityChanges;
    HideFailureMessages();
    HideAllInstructions();
    QRCodeReader::Instance()->SetReady(false);
}

Routine ViewScanQRCode::WaitForSceneChange() {
    // The previous campaign's content goes at the end of this frame, before the reader can see a
    // camera frame.
    LoadAssetBundle::instance->UnloadLastSceneTemplate();
    co_await Engine::NextFrame{};
    // All three panels go off first, so the AR warning stands alone whatever was showing before.
    HideAllInstructions();
    ShowARWarning();
}

void ViewScanQRCode::HideFailureMessages() {
    SetActiveIfSet(inValidScanMessage, false);
    SetActiveIfSet(noInternetMessage, false);
}

void ViewScanQRCode::QRCodeRecognised() {
    HideFailureMessages();
}

void ViewScanQRCode::QRCodeUnrecognised() {
    StartRoutine(IEQRCodeUnrecognised());
}

Routine ViewScanQRCode::IEQRCodeUnrecognised() {
    // Chosen once, before the wait, so that the message hidden afterwards is the one that was
    // shown, even if the connection changes meanwhile.
    Ref<SceneObject> message =
        InternetConnection::instance->IsConnected() ? inValidScanMessage : noInternetMessage;
    // A screen hidden in the meantime has disarmed the reader, and a screen shown again has armed it
    // itself and may since have started a check: either way arming here would let the reader start
    // campaigns behind another screen or beside a running check.
    const bool armAfterwards = shown;
    // For example, a failure at count 1 followed by a hide and a show within the five seconds ends
    // at count 3: shown is true again, but 3 differs from 1 and the reader is left alone.
    const std::uint64_t visibilityAtFailure = visibilityChanges;
    ViewController::instance->viewloadingOverlay->Hide();
    SetActiveIfSet(message, true);
    co_await Engine::Seconds{failureMessageTime};
    SetActiveIfSet(message, false);
    if (armAfterwards && visibilityChanges == visibilityAtFailure) {
        QRCodeReader::Instance()->SetReady(true);
    }
}

void ViewScanQRCode::HideAllInstructions() {
    arWarning->SetActive(false);
    scanInstructions->SetActive(false);
    qrCodeInstructions->SetActive(false);
}

void ViewScanQRCode::ShowARWarning() {
    arWarning->SetActive(true);
}

// This and ShowQRInstructions turn the other two panels off before turning their own on, so either
// can be called from any state; ShowARWarning leaves that to its caller.
void ViewScanQRCode::ShowInstructions() {
    arWarning->SetActive(false);
    qrCodeInstructions->SetActive(false);
    scanInstructions->SetActive(true);
}

void ViewScanQRCode::ShowQRInstructions() {
    arWarning->SetActive(false);
    scanInstructions->SetActive(false);
    qrCodeInstructions->SetActive(true);
}

void ViewScanQRCode::ReassignTagScan() {
    PopUp(false, successReassignUnitMessage);
}

void ViewScanQRCode::RetryTagScan() {
    PopUp(false, failureMessage);
    // The restart needs a scanner that exists and reports itself set up; otherwise closing the
    // pop-up is the whole effect.
    if (QRCodeScanner::instance && QRCodeScanner::instance->IsSetUp()) {
        QRCodeScanner::instance->RestartBarcodeScanner();
    }
}

void ViewScanQRCode::ExitTagScan() {
    PopUp(false, successfullUnitMessage);
    PopUp(false, failureMessage);
    PopUp(false, successReassignUnitMessage);
}

void ViewScanQRCode::ReturnToPreviousView() {
    UIView::ReturnToPreviousView();
    if (QRCodeScanner::instance) {
        QRCodeScanner::instance->StopBarcodeScanner();
    }
}

void ViewScanQRCode::RestartScanner() {}

void ViewScanQRCode::RegisterType() {
    using Self = ViewScanQRCode;
    Engine::TypeRegistry::Instance()
        .Register<Self>("ViewScanQRCode")
        .Base<UIView>()
        .Field("noInternetMessage", &Self::noInternetMessage)
        .Field("inValidScanMessage", &Self::inValidScanMessage)
        .Field("successfullUnitMessage", &Self::successfullUnitMessage)
        .Field("successReassignUnitMessage", &Self::successReassignUnitMessage)
        .Field("failureMessage", &Self::failureMessage)
        .Field("arWarning", &Self::arWarning)
        .Field("scanInstructions", &Self::scanInstructions)
        .Field("qrCodeInstructions", &Self::qrCodeInstructions)
        .Op("QRCodeRecognised", &Self::QRCodeRecognised)
        .Op("QRCodeUnrecognised", &Self::QRCodeUnrecognised)
        .Op("HideAllInstructions", &Self::HideAllInstructions)
        .Op("ShowARWarning", &Self::ShowARWarning)
        .Op("ShowInstructions", &Self::ShowInstructions)
        .Op("ShowQRInstructions", &Self::ShowQRInstructions)
        .Op("ReassignTagScan", &Self::ReassignTagScan)
        .Op("RetryTagScan", &Self::RetryTagScan)
        .Op("ExitTagScan", &Self::ExitTagScan)
        .Op("RestartScanner", &Self::RestartScanner);
}

} // namespace Morvane::Base::UI
