/*
 * Turns AR camera frames into campaign codes. While armed, a camera frame is acquired, converted
 * at half size, copied into a short-lived texture and decoded; a hit disarms the reader, strips
 * the web address and leads either to the server check or to the offline replay. The check answers
 * through the two APIDataManager events subscribed in OnEnable, whose handlers pass the outcome to
 * the scan screen. Exceptions after a hit end in the same failure handler as a rejected code,
 * while those before a hit leave the reader armed for the next frame.
 */
#include "Runtime/General/QRCodeReader.h"

#include "Engine/AR/ARCameraManager.h"
#include "Engine/AR/XRCpuImage.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/TypeBuilder.h"
#include "Engine/Math/Color32.h"
#include "Engine/Rendering/Texture2D.h"
#include "Engine/Settings/PlayerSettings.h"
#include "Runtime/Data/APIDataManager.h"
#include "Runtime/UI/Views/ViewController.h"
#include "Runtime/UI/Views/ViewScanQRCode.h"

#include <cstdint>
#include <exception>
#include <span>
#include <vector>

namespace {

using Morvane::Base::APIDataManager;
using Morvane::Base::UI::ViewController;
using Morvane::Base::UI::ViewScanQRCode;

static_assert(sizeof(Engine::Color32) == 4, "pixels are read as packed RGBA32 bytes");

// Raw pixel data goes into the texture row for row as it lies in the buffer.
void LoadRawPixels(Engine::Texture2D& texture, std::span<const std::uint8_t> bytes) {
    std::vector<Engine::Color32> pixels(bytes.size() / 4);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        pixels[i] = {bytes[4 * i], bytes[4 * i + 1], bytes[4 * i + 2], bytes[4 * i + 3]};
    }
    texture.SetPixels(std::move(pixels));
}

// The frame's texture lives only while its frame is handled, whatever the handling does.
class DestroyAtEnd {
public:
    explicit DestroyAtEnd(Engine::Texture2D& texture) : texture(texture) {}
    ~DestroyAtEnd() { Engine::Destroy(texture); }
    DestroyAtEnd(const DestroyAtEnd&) = delete;
    DestroyAtEnd& operator=(const DestroyAtEnd&) = delete;

private:
    Engine::Texture2D& texture;
};

} // namespace

void QRCodeReader::OnCreate() {
    if (instance && instance.Get() != this) {
        // Destroys just this component, so the scene object and its other parts stay.
        Engine::Destroy(*this);
        return;
    }
    instance = this;
}

void QRCodeReader::OnEnable() {
    // A duplicate goes at the end of this frame; until then it must neither read frames nor answer
    // check outcomes.
    if (instance.Get() != this) {
        return;
    }
    // Without a camera the reader still passes check outcomes on to the scan screen.
    if (cameraManager) {
        cameraManager->frameReceived.Add(this, &QRCodeReader::OnCameraFrameReceived);
    } else {
        Engine::Log::Error("QRCodeReader on \"{}\" has no AR camera and reads no frames", Name());
    }
    APIDataManager::_OnQRSuccess.Add(this, &QRCodeReader::QRCodeValid);
    APIDataManager::_OnQRFailed.Add(this, &QRCodeReader::QRCodeInValid);
}

void QRCodeReader::OnDisable() {
    if (cameraManager) {
        cameraManager->frameReceived.Remove(this, &QRCodeReader::OnCameraFrameReceived);
    }
    APIDataManager::_OnQRSuccess.Remove(this, &QRCodeReader::QRCodeValid);
    APIDataManager::_OnQRFailed.Remove(this, &QRCodeReader::QRCodeInValid);
}

void QRCodeReader::QRCodeValid() {
    ViewScanQRCode::instance->QRCodeRecognised();
}

// The disarming comes after the screen's call, so an arming done inside that call would be undone;
// the reader waits for a later SetReady(true).
void QRCodeReader::QRCodeInValid() {
    ViewScanQRCode::instance->QRCodeUnrecognised();
    ready = false;
}

// Pieces between matches are joined without a second scan. With "ab" as the address, "ab12ab3"
// matches at 0 and 4 and gives "123", while "aabb" matches at 1 and gives "ab", which stays.
std::string QRCodeReader::RemoveWebAddress(std::string text, const std::string& webAddress) {
    if (webAddress.empty()) {
        return text;
    }
    std::string code;
    std::size_t from = 0;
    for (std::size_t at = text.find(webAddress); at != std::string::npos; at = text.find(webAddress, from)) {
        code.append(text, from, at - from);
        from = at + webAddress.size();
    }
    code.append(text, from, std::string::npos);
    return code;
}

void QRCodeReader::OnCameraFrameReceived(const Engine::ARCameraFrameEventArgs&) {
    if (!ready) {
        return;
    }
    // Released when this handler leaves, also when the conversion throws.
    Engine::XRCpuImage image;
    if (!cameraManager->TryAcquireLatestCpuImage(image)) {
        return;
    }
    // Integer halving: 640 x 480 becomes 320 x 240, a quarter of the pixels to decode, and an odd
    // size rounds down, as 641 gives 320.
    const int width = image.Width() / 2;
    const int height = image.Height() / 2;
    const Engine::XRCpuImage::ConversionParams params{
        {0, 0, image.Width(), image.Height()},
        {width, height},
        Engine::TextureFormat::RGBA32,
        Engine::XRCpuImage::Transformation::MirrorAcrossVerticalAxis,
    };
    std::vector<std::uint8_t> buffer(image.GetConvertedDataSize(params), 0);
    image.Convert(params, buffer);
    // The converted bytes are in the buffer by now, so the camera image is given back before the
    // texture and decoding work.
    image.Dispose();

    Engine::Texture2D& texture = *Engine::Runtime::Current().Assets().Create<Engine::Texture2D>(
        width, height, Engine::TextureFormat::RGBA32);
    const DestroyAtEnd destroyAtEnd(texture);
    cameraImageTexture = &texture;
    LoadRawPixels(texture, buffer);
    texture.Apply();
    buffer = {};
    ReadFrame(texture);
}

void QRCodeReader::ReadFrame(const Engine::Texture2D& texture) {
    bool hit = false;
    try {
        // Cleared first so that an exception in the decoder cannot leave the previous frame's
        // outcome standing.
        result.reset();
        const std::vector<Engine::Color32>& pixels = texture.Pixels();
        const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(pixels.data()),
                                                  pixels.size() * sizeof(Engine::Color32));
        // The last argument is the row length in bytes: 320 pixels of 4 bytes make 1280.
        result = barcodeReader.Decode(bytes, texture.Width(), texture.Height(), texture.Width() * 4);
        if (!result) {
            return;
        }
        hit = true;
        // Disarmed before the code is handled, so later frames are skipped while the check runs,
        // and also when the handling throws.
        ready = false;
        lastResult = result->text + " " + result->format;
        Engine::Log::Info(lastResult);
        HandleCode(RemoveWebAddress(result->text, webAddress));
    } catch (const std::exception& e) {
        // Before a hit nothing was started, and the next frame tries again.
        if (hit) {
            Engine::Log::Error("Could not handle the scanned QR code: {}", e.what());
            TakeFailurePath();
        }
    } catch (...) {
        if (hit) {
            Engine::Log::Error("Could not handle the scanned QR code");
            TakeFailurePath();
        }
    }
}

void QRCodeReader::HandleCode(const std::string& code) {
    // Reached, for instance, when the scanned text is nothing but the web address.
    if (code.empty()) {
        Engine::Log::Warning("The scanned QR code holds no campaign code");
        TakeFailurePath();
        return;
    }
    // A code equal to the stored LastCode skips the server check and replays the campaign offline;
    // a different one is sent to the server, whose answer arrives through the outcome events.
    if (Engine::PlayerSettings::GetString("LastCode") != code) {
        APIDataManager::instance->CheckQRCode(code);
        ViewController::instance->ShowViewLoadingLoad();
    } else {
        ViewController::instance->ShowViewLoadingLoad();
        APIDataManager::instance->ProcessCampaignDataOffline();
    }
}

// Two of the callers are catch handlers in ReadFrame, where a further exception would escape into
// the camera's frame event; a std::exception is therefore logged and ends here.
void QRCodeReader::TakeFailurePath() {
    try {
        QRCodeInValid();
    } catch (const std::exception& e) {
        Engine::Log::Error("Could not report the failed QR code: {}", e.what());
    }
}

void QRCodeReader::RegisterType() {
    Engine::TypeRegistry::Instance()
        .Register<QRCodeReader>("QRCodeReader")
        .Field("cameraManager", &QRCodeReader::cameraManager)
        .Field("lastResult", &QRCodeReader::lastResult)
        .Field("webAddress", &QRCodeReader::webAddress)
        .Op("SetReady", &QRCodeReader::SetReady)
        .Op("QRCodeValid", &QRCodeReader::QRCodeValid)
        .Op("QRCodeInValid", &QRCodeReader::QRCodeInValid);
}
