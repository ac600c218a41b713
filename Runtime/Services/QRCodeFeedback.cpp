/*
 * Subscribes to the scanner at start and logs each result it reports; without a scanner it only
 * warns.
 */
#include "Runtime/Services/QRCodeFeedback.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/TypeBuilder.h"
#include "Engine/Webcam/WebcamScanner.h"

namespace Morvane::Base {

void QRCodeFeedback::OnStart() {
    if (!qrCodeController) {
        Engine::Log::Warning("QRCodeFeedback has no webcam scanning component to listen to");
        return;
    }
    qrCodeController->scanFinished.Add(this, &QRCodeFeedback::Result);
}

void QRCodeFeedback::Result(const std::string& result) {
    Engine::Log::Info("result: " + result);
}

void QRCodeFeedback::RegisterType() {
    // Result is registered as an operation as well, so it can be called by name without the
    // subscription made in OnStart.
    Engine::TypeRegistry::Instance()
        .Register<QRCodeFeedback>("QRCodeFeedback")
        .Field("qrCodeController", &QRCodeFeedback::qrCodeController)
        .Op("Result", &QRCodeFeedback::Result);
}

} // namespace Morvane::Base
