/*
 * Runs a webcam scanner object made from a template and sends the texts it reports to the campaign
 * check. A start creates the object if there is none and subscribes the handlers; a reported text
 * loses its web address and leads to the server check or, for the code stored as LastCode, to the
 * offline replay. Success pauses the scanner, while a rejected code or a failure restarts it. The
 * two scanner references are set and cleared together, and the listening state is tracked apart
 * from them, so start, pause and restart may be repeated.
 */
#include "Runtime/General/QRCodeScanner.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Template.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/TypeBuilder.h"
#include "Engine/Settings/PlayerSettings.h"
#include "Engine/Webcam/WebcamScanner.h"
#include "Runtime/Data/APIDataManager.h"
#include "Runtime/General/QRCodeReader.h"
#include "Runtime/UI/Views/ViewController.h"
#include "Runtime/UI/Views/ViewScanQRCode.h"

#include <exception>

namespace Morvane::Base::UI {

void QRCodeScanner::OnCreate() {
    if (!instance) {
        instance = this;
    } else if (instance.Get() != this) {
        // Removes the whole scene object, unlike QRCodeReader, which removes just its component.
        Engine::Destroy(GetSceneObject());
    }
}

bool QRCodeScanner::IsSetUp() const {
    return scanner && qrCodeDecodeController;
}

void QRCodeScanner::StartBarcodeScanner() {
    if (!scanner) {
        if (!scannerTemplate) {
            Engine::Log::Error("The webcam QR scanner has no scanner template");
            return;
        }
        Engine::SceneObject& created =
            Engine::Runtime::Current().Instantiate(*scannerTemplate, &GetSceneObject());
        auto* controller = created.GetComponentInChildren<Engine::WebcamScanner>();
        if (!controller) {
            Engine::Log::Error("The webcam QR scanner template has no webcam scanning component");
            // The new object is removed again and neither reference is set, so IsSetUp stays false
            // and a later start tries afresh.
            Engine::Destroy(created);
            return;
        }
        scanner = &created;
        qrCodeDecodeController = controller;
    }
    // Subscribing comes before StartWork, so a text reported at once already finds its handler.
    Listen();
    scanner->SetActive(true);
    qrCodeDecodeController->StartWork();
}

void QRCodeScanner::PauseBarcodeScanner() {
    if (qrCodeDecodeController) {
        qrCodeDecodeController->StopWork();
        if (scanner) {
            scanner->SetActive(false);
        }
    }
    // Runs even when no scanner exists, so that outcome events stop reaching this component in
    // that case too.
    StopListening();
}

void QRCodeScanner::RestartBarcodeScanner() {
    // A paused scanner passes this test as well as a running one: pausing keeps both references,
    // whereas stopping clears them.
    if (!IsSetUp()) {
        Engine::Log::Warning("The webcam QR scanner cannot restart before it was started");
        return;
    }
    Listen();
    qrCodeDecodeController->StartWork();
    scanner->SetActive(true);
}

void QRCodeScanner::StopBarcodeScanner() {
    // Must come before the references are cleared: pausing needs them to stop the work, and
    // StopListening has to unsubscribe while the webcam component still exists.
    PauseBarcodeScanner();
    if (qrCodeDecodeController) {
        qrCodeDecodeController->StopWork();
    }
    if (scanner) {
        Engine::Destroy(*scanner);
    }
    // The object goes only at the end of the frame; a start before then must build a new one.
    scanner.Reset();
    qrCodeDecodeController.Reset();
}

void QRCodeScanner::QRCodeValid() {
    ViewScanQRCode::instance->QRCodeRecognised();
    PauseBarcodeScanner();
}

void QRCodeScanner::QRCodeInValid() {
    ViewScanQRCode::instance->QRCodeUnrecognised();
    RestartBarcodeScanner();
}

void QRCodeScanner::Listen() {
    // Without this test, a start followed by a restart would subscribe CheckUserQRCode a second
    // time, and one scan could send two checks.
    if (listenedController != qrCodeDecodeController) {
        if (listenedController) {
            listenedController->scanFinished.Remove(this, &QRCodeScanner::CheckUserQRCode);
        }
        qrCodeDecodeController->scanFinished.Add(this, &QRCodeScanner::CheckUserQRCode);
        listenedController = qrCodeDecodeController;
    }
    if (!listensForOutcome) {
        APIDataManager::_OnQRSuccess.Add(this, &QRCodeScanner::QRCodeValid);
        APIDataManager::_OnQRFailed.Add(this, &QRCodeScanner::QRCodeInValid);
        listensForOutcome = true;
    }
}

void QRCodeScanner::StopListening() {
    if (listenedController) {
        listenedController->scanFinished.Remove(this, &QRCodeScanner::CheckUserQRCode);
    }
    // Resetting both markers makes the next Listen subscribe again; left set, a restart after a
    // pause would run with no handlers attached.
    listenedController.Reset();
    APIDataManager::_OnQRSuccess.Remove(this, &QRCodeScanner::QRCodeValid);
    APIDataManager::_OnQRFailed.Remove(this, &QRCodeScanner::QRCodeInValid);
    listensForOutcome = false;
}

void QRCodeScanner::CheckUserQRCode(const std::string& resultStr) {
    const std::string code = QRCodeReader::RemoveWebAddress(resultStr, webAddress);
    // A text holding nothing but the web address ends up here and takes the failure path, which
    // restarts the scanner.
    if (code.empty()) {
        Engine::Log::Warning("The scanned QR code holds no campaign code");
        TakeFailurePath();
        return;
    }
    try {
        HandleCode(code);
    } catch (const std::exception& e) {
        Engine::Log::Error("Could not handle the scanned QR code: {}", e.what());
        TakeFailurePath();
    }
}

void QRCodeScanner::HandleCode(const std::string& code) {
    if (Engine::PlayerSettings::GetString("LastCode") != code) {
        // The webcam component has stopped decoding; the check's outcome pauses or restarts it.
        APIDataManager::instance->CheckQRCode(code);
        ViewController::instance->ShowViewLoadingLoad();
    } else {
        ViewController::instance->ShowViewLoadingLoad();
        APIDataManager::instance->ProcessCampaignDataOffline();
        // No check was sent on this branch, so the pause is done here instead of being left to
        // QRCodeValid.
        PauseBarcodeScanner();
    }
}

void QRCodeScanner::TakeFailurePath() {
    // The webcam component decodes nothing more after a report: only this path runs it again.
    try {
        QRCodeInValid();
    } catch (const std::exception& e) {
        Engine::Log::Error("Could not report the failed QR code: {}", e.what());
    }
}

void QRCodeScanner::RegisterType() {
    Engine::TypeRegistry::Instance()
        .Register<QRCodeScanner>("QRCodeScanner")
        .Field("scannerTemplate", &QRCodeScanner::scannerTemplate)
        .Field("webAddress", &QRCodeScanner::webAddress)
        .Op("StartBarcodeScanner", &QRCodeScanner::StartBarcodeScanner)
        .Op("PauseBarcodeScanner", &QRCodeScanner::PauseBarcodeScanner)
        .Op("RestartBarcodeScanner", &QRCodeScanner::RestartBarcodeScanner)
        .Op("StopBarcodeScanner", &QRCodeScanner::StopBarcodeScanner)
        .Op("QRCodeValid", &QRCodeScanner::QRCodeValid)
        .Op("QRCodeInValid", &QRCodeScanner::QRCodeInValid);
}

} // namespace Morvane::Base::UI
