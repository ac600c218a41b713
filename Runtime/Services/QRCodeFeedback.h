#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

#include <string>

namespace Engine {
class WebcamScanner;
} // namespace Engine

namespace Morvane::Base {

// Writes every text that a webcam QR scanning component decodes to the log.
class QRCodeFeedback : public Engine::Component {
public:
    Engine::Ref<Engine::WebcamScanner> qrCodeController;

    void Result(const std::string& result);

    static void RegisterType();

protected:
    void OnStart() override;
};

} // namespace Morvane::Base
