#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

#include <string>

namespace Engine {
class SceneObject;
class Template;
class WebcamScanner;
} // namespace Engine

namespace Morvane::Base::UI {

// The second way of reading a campaign code: a webcam QR scanning component, created from a template,
// decodes on its own, and every text it reports takes the same road as the AR-frame reader's hits.
class QRCodeScanner : public Engine::Component {
public:
    static inline Engine::Ref<QRCodeScanner> instance;

    Engine::Ref<Engine::Template> scannerTemplate;
    std::string webAddress = "https://campaigns.example/app/?";

    // Creates the scanner object on first use, listens for codes and check outcomes, and runs it.
    void StartBarcodeScanner();
    // Stops the work, deactivates the scanner object and stops listening.
    void PauseBarcodeScanner();
    // Runs the scanner again and listens again; needs a scanner that is set up.
    void RestartBarcodeScanner();
    // Pauses, then destroys the scanner object; the next start creates a new one.
    void StopBarcodeScanner();

    // Outcome handlers of the server's code check.
    void QRCodeValid();
    void QRCodeInValid();

    // Started and not stopped since: the scanner object and its webcam component exist.
    bool IsSetUp() const;

    static void RegisterType();

protected:
    void OnCreate() override;

private:
    void CheckUserQRCode(const std::string& resultStr);
    void HandleCode(const std::string& code);
    // What a failed check leads to: the scan screen's message and a restarted scanner.
    void TakeFailurePath();
    // Each handler is subscribed at most once, however often the scanner is started or restarted.
    void Listen();
    void StopListening();

    Engine::Ref<Engine::WebcamScanner> qrCodeDecodeController;
    Engine::Ref<Engine::SceneObject> scanner;
    // The webcam component whose scan-finished event CheckUserQRCode is subscribed to.
    Engine::Ref<Engine::WebcamScanner> listenedController;
    bool listensForOutcome = false;
};

} // namespace Morvane::Base::UI
