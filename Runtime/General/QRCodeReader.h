#pragma once

#include "Engine/AR/ARCameraFrameEventArgs.h"
#include "Engine/Barcode/BarcodeReader.h"
#include "Engine/Barcode/BarcodeResult.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

#include <optional>
#include <string>

namespace Engine {
class ARCameraManager;
class Texture2D;
} // namespace Engine

// Reads campaign QR codes from the AR camera's own frames while armed. A hit disarms it and sends the
// campaign code on to the server check, or replays the last campaign when the code is the one the
// server accepted last; the QR scan screen arms it again.
class QRCodeReader : public Engine::Component {
public:
    static Engine::Ref<QRCodeReader> Instance() { return instance; }

    Engine::Ref<Engine::ARCameraManager> cameraManager;
    // The last decoded text, a space and the barcode format's name.
    std::string lastResult;
    // The half-size, mirrored copy of the frame being read, as the decoder sees it; made for each read
    // frame and destroyed at the end of that frame.
    Engine::Ref<Engine::Texture2D> cameraImageTexture;
    // The last decode's outcome; absent when the last decoded frame held no barcode.
    std::optional<Engine::BarcodeResult> result;

    void SetReady(bool value) { ready = value; }
    bool IsReady() const { return ready; }

    // Outcome handlers of the server's code check.
    void QRCodeValid();
    void QRCodeInValid();

    // `text` with every occurrence of `webAddress` removed, scanning left to right; an empty
    // `webAddress` removes nothing.
    static std::string RemoveWebAddress(std::string text, const std::string& webAddress);

    static void RegisterType();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCameraFrameReceived(const Engine::ARCameraFrameEventArgs& eventArgs);
    void ReadFrame(const Engine::Texture2D& texture);
    void HandleCode(const std::string& code);
    // What a failed check leads to: the scan screen's message, then re-arming after it.
    void TakeFailurePath();

    static inline Engine::Ref<QRCodeReader> instance;

    Engine::BarcodeReader barcodeReader;
    bool ready = true;
    std::string webAddress;
};
