#pragma once

#include "Engine/AR/ARCameraFeed.h"
#include "Engine/AR/ARCameraManager.h"
#include "Engine/Barcode/BarcodeWriter.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Image/Image.h"
#include "Engine/Settings/PlayerSettings.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/Webcam/WebcamScanner.h"
#include "Runtime/Data/APIDataManager.h"
#include "Runtime/General/InternetConnection.h"
#include "Runtime/General/QRCodeReader.h"
#include "Runtime/General/QRCodeScanner.h"
#include "Runtime/Services/QRCodeFeedback.h"
#include "Runtime/UI/UIView.h"
#include "Runtime/UI/Views/ViewController.h"
#include "Runtime/UI/Views/ViewLoading.h"
#include "Runtime/UI/Views/ViewScanQRCode.h"
#include "Tests/Engine/Net/TestServer.h"
#include "Tests/Fixtures/TestWorld.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace QRReaderTests {

using Morvane::Base::APIDataManager;
using Morvane::Base::UI::QRCodeScanner;
using Morvane::Base::UI::ViewController;
using Morvane::Base::UI::ViewLoading;
using Morvane::Base::UI::ViewScanQRCode;
using nlohmann::json;

inline const std::string webAddress = "https://campaigns.example/app/?";

// A camera picture: the QR code of `text` on a white sheet in the middle of a mid-grey frame, as
// BarcodeWriter makes it (not mirrored). An empty text gives the frame without a code.
inline Engine::Image Picture(const std::string& text, int width = 1280, int height = 720) {
    Engine::Image frame{width, height,
                        std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 128)};
    if (text.empty()) {
        return frame;
    }
    const Engine::Image code = Engine::BarcodeWriter::QrCode(text, 420, 4);
    const int left = (width - code.width) / 2, top = (height - code.height) / 2;
    for (int y = 0; y < code.height; ++y) {
        std::copy_n(&code.pixels[static_cast<std::size_t>(y) * code.width * 4], code.width * 4,
                    &frame.pixels[(static_cast<std::size_t>(top + y) * width + left) * 4]);
    }
    return frame;
}

inline json Object(const std::string& name, json components = json::array(), json children = json::array()) {
    return {{"id", name}, {"name", name}, {"components", components}, {"children", children}};
}
inline json RefTo(const std::string& id) {
    return {{"ref", id}};
}

// The campaign server, as far as the readers' road reaches it: it refuses every code check and has no
// catalog, and it records the codes checked and the catalog loads of replays.
class CampaignServerStub {
public:
    CampaignServerStub() {
        // One request per connection: a kept-alive connection would hold the server's stop for seconds.
        server.http.set_keep_alive_max_count(1);
        server.http.Post(R"(/api/campaign/(.*))",
                         [this](const httplib::Request& request, httplib::Response& response) {
                             std::lock_guard lock(mutex);
                             checks.push_back(request.matches[1]);
                             response.status = 404;
                             response.set_content(R"({"error":"unknown campaign code"})", "application/json");
                         });
        server.http.Get("/catalog.json", [this](const httplib::Request&, httplib::Response& response) {
            std::lock_guard lock(mutex);
            ++catalogLoads;
            response.status = 404;
        });
        server.Start();
    }
    void Clear() {
        std::lock_guard lock(mutex);
        checks.clear();
        catalogLoads = 0;
    }
    std::string Root() const { return server.Url(""); }
    std::string CatalogUrl() const { return server.Url("/catalog.json"); }
    std::vector<std::string> Checks() const {
        std::lock_guard lock(mutex);
        return checks;
    }
    int CatalogLoads() const {
        std::lock_guard lock(mutex);
        return catalogLoads;
    }

private:
    mutable std::mutex mutex;
    std::vector<std::string> checks;
    int catalogLoads = 0;
    TestServer server;
};

// The real scan screen, counting what the readers tell it.
class CountingScanScreen : public ViewScanQRCode {
public:
    void QRCodeRecognised() override {
        ++recognised;
        ViewScanQRCode::QRCodeRecognised();
    }
    void QRCodeUnrecognised() override {
        ++unrecognised;
        ViewScanQRCode::QRCodeUnrecognised();
    }
    int recognised = 0;
    int unrecognised = 0;
};

// The main scene's parts that the QR readers talk to: the campaign client (asking a local campaign
// server), the view controller with its loading overlay, and the QR scan screen.
class QRReaderWorld : public Morvane::Testing::TestWorld {
protected:
    QRReaderWorld() {
        Morvane::Base::UI::UIView::RegisterType();
        ViewLoading::RegisterType();
        ViewScanQRCode::RegisterType();
        ViewController::RegisterType();
        APIDataManager::RegisterType();
        QRCodeReader::RegisterType();
        QRCodeScanner::RegisterType();
        Morvane::Base::QRCodeFeedback::RegisterType();
        Morvane::Base::InternetConnection::RegisterType();
        Engine::TypeRegistry::Instance()
            .Register<CountingScanScreen>("CountingScanScreen")
            .Base<ViewScanQRCode>();
    }

    // The collaborators, plus whatever the test adds; one frame runs so that everything has started,
    // and the overlay that the view controller shows at start is hidden again.
    void LoadMainScene(json extra, bool withCampaignClient = true) {
        WriteDataFile("Config/server.json", json{{"accessCode", "TESTACCESSCODE"},
                                                 {"liveServerRoot", server.Root()},
                                                 {"testServerRoot", server.Root()}}
                                                .dump());
        server.Clear();
        // A replay loads the catalog of the campaign processed last.
        Engine::PlayerSettings::SetString("LastURL", server.CatalogUrl());
        json objects = json::array();
        objects.push_back(View("Overlay", "ViewLoading"));
        json screen = View("ScanScreen", "CountingScanScreen");
        json fields = json::object();
        for (const char* part : {"noInternetMessage", "inValidScanMessage", "arWarning", "scanInstructions",
                                 "qrCodeInstructions"}) {
            objects.push_back(json{{"id", part}, {"name", part}});
            fields[part] = RefTo(part);
        }
        screen["components"][0]["fields"] = fields;
        objects.push_back(screen);
        objects.push_back(Object("Connection", {{{"type", "InternetConnection"}}}));
        objects.push_back(Object("Controller", {{{"type", "ViewController"},
                                                 {"fields", {{"viewloadingOverlay", RefTo("Overlay")}}}}}));
        if (withCampaignClient) {
            objects.push_back(Object("Api", {{{"type", "APIDataManager"}}}));
        }
        for (json& object : extra) {
            objects.push_back(std::move(object));
        }
        LoadSceneFromString(json{{"objects", objects}}.dump());
        StepFrames(1);
        ViewController::instance->HideViewLoadingOverlay();
    }

    // A screen as the views expect it: root with canvas group, "UICanvas" holding "ViewContent".
    static json View(const std::string& name, const std::string& type) {
        json content = {{"id", name + " Content"}, {"name", "ViewContent"}};
        json canvas = {{"id", name + " Canvas"}, {"name", "UICanvas"}, {"children", {content}}};
        return Object(name, {{{"type", type}}, {{"type", "CanvasGroup"}}}, {canvas});
    }

    bool OverlayShown() const {
        return ViewController::instance->viewloadingOverlay->GetComponent<Engine::UI::CanvasGroup>()->alpha ==
               1;
    }
    // Runs frames for a while of wall-clock time, so that what was sent has reached the server and
    // its answer has come back.
    void Settle(const std::function<bool()>& until = {}) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (until && !until() && std::chrono::steady_clock::now() < deadline) {
            StepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        for (int i = 0; i < 30; ++i) {
            StepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    void SettleUntilChecked(std::size_t count) {
        Settle([&] { return Checks().size() >= count; });
    }
    std::vector<std::string> Checks() const { return server.Checks(); }
    int Replays() const { return server.CatalogLoads(); }
    int Recognised() const { return Screen().recognised; }
    int Unrecognised() const { return Screen().unrecognised; }
    static CountingScanScreen& Screen() {
        return dynamic_cast<CountingScanScreen&>(*ViewScanQRCode::instance);
    }

    CampaignServerStub server;
};

} // namespace QRReaderTests
