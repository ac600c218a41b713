#pragma once

#include "Engine/Core/SceneObject.h"
#include "Runtime/General/QRCodeReader.h"
#include "Runtime/Services/LoadAssetBundle.h"
#include "Runtime/UI/UIView.h"
#include "Runtime/UI/Views/ViewController.h"
#include "Runtime/UI/Views/ViewScanQRCode.h"
#include "Tests/Fixtures/TestWorld.h"
#include "Tools/campaign-server/CampaignServer.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace Morvane::Testing {

// The app's campaign road on a simulated phone: the screens, the QR readers, the campaign client,
// the content loader and the AR camera, loaded from Fixtures/CampaignRoad.scene.json, with the
// reference campaign server on 127.0.0.1 serving the campaign "DINO-01" (brand "Morvane", name
// "Dino"). Its catalog, for app version 1.4.2, holds
//   MorvaneDino      template "DinoContent", whose child "Skin" shows MorvaneDinoSkin
//   MorvaneDinoSkin  texture 2 x 2
//   MorvaneLogo      texture 3 x 1, the activity screen's campaign logo ("Logo")
class RoadWorld : public TestWorld {
public:
    static constexpr const char* appVersion = "1.4.2";
    static constexpr const char* accessCode = "Q7f3Kx9LmP2sT8vW4yZ6bN1c";
    // The prefix the scene's readers remove from every scanned text.
    static constexpr const char* webAddress = "https://campaigns.example/app/?";
    static constexpr int logoWidth = 3;
    static constexpr int skinWidth = 2;

    RoadWorld();
    ~RoadWorld() override;

    // Points the campaign client at `root` ("http://host:port"); takes effect for the next LoadApp.
    void WriteClientConfig(const std::string& root);
    // Loads the scene, after `edit` has changed its JSON, and opens the first screen as the language
    // drop-down does: the landing screen is current and the overlay hidden.
    void LoadApp(const std::function<void(nlohmann::json&)>& edit = {});
    // Slides from the landing screen to the scan screen and waits for the slide to end.
    void OpenScanScreen();
    // What the AR camera sees from now on: `text` as a printed QR code in a 1280 x 720 frame.
    void ShowCode(const std::string& text);

    // Steps frames about a millisecond apart, so that loopback servers can answer, until
    // `condition` holds; false (and a test failure) after `maxFrames`.
    bool Await(const std::function<bool()>& condition, int maxFrames = 3000);

    Tools::CampaignServer& Server() { return *server; }
    std::string ServerRoot() const { return "http://127.0.0.1:" + std::to_string(port); }
    // The catalog address the app must fetch for the campaign: the server's address, version inserted.
    std::string CatalogAddress() const;

    Base::UI::ViewController& Controller() const { return *Base::UI::ViewController::instance; }
    Base::UI::ViewScanQRCode& Scan() const { return *Base::UI::ViewScanQRCode::instance; }
    Base::UI::UIView& View(const std::string& name) const;
    Base::UI::UIView& Overlay() const { return View("ViewLoading"); }
    QRCodeReader& Reader() const { return *QRCodeReader::Instance(); }
    Base::LoadAssetBundle& Loader() const { return *Base::LoadAssetBundle::instance; }
    // An object of the scan screen's content (active or not), e.g. "InValidScanMessage".
    Engine::SceneObject& ScanObject(const std::string& name) const;

    // Alpha 1 and the canvases enabled, or alpha 0 and the canvases disabled.
    static bool Shown(const Base::UI::UIView& view);
    static bool Hidden(const Base::UI::UIView& view);
    static std::string Stored(const std::string& key);

    static std::filesystem::path Fixtures();

private:
    void PublishContent();

    std::filesystem::path serverFolder;
    std::unique_ptr<Tools::CampaignServer> server;
    int port = 0;
};

} // namespace Morvane::Testing
