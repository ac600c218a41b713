/*
 * Sets up and drives a whole run of the app against a real HTTP server in the same process. The
 * constructor writes campaign list and content into a server folder, starts the server, and only
 * then writes the client configuration, because that needs the port the server got. A test then
 * calls LoadApp, moves on with OpenScanScreen and ShowCode, and uses Await to give the server real
 * time to answer. The lookups throw on a missing object, so a wrong name ends the test with a
 * clear message instead of a null access.
 */
#include "Tests/Runtime/Road/RoadWorld.h"

#include "Engine/AR/ARCameraFeed.h"
#include "Engine/Barcode/BarcodeWriter.h"
#include "Engine/Content/Sha256Hex.h"
#include "Engine/Image/Png.h"
#include "Engine/Settings/PlayerSettings.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Runtime/Data/APIClasses.h"
#include "Runtime/Data/APIDataManager.h"
#include "Runtime/General/InternetConnection.h"
#include "Runtime/General/QRCodeScanner.h"
#include "Runtime/RuntimeTypes.h"
#include "Runtime/Services/RemoteTextureLoader.h"
#include "Runtime/UI/Views/ViewLandingPage.h"
#include "Tools/campaign-server/CatalogAddress.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

namespace Morvane::Testing {

namespace {

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + file.string());
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Creates the parent folders first, since an output stream does not. The temporary stream is
// flushed and closed at the end of the statement, so the file is complete when this returns.
void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

std::string Png(int width, int height, std::uint8_t red) {
    Engine::Image image{width, height, {}};
    // Four bytes per pixel, opaque; the caller's red value gives each picture its own colour.
    for (int i = 0; i < width * height; ++i) {
        image.pixels.insert(image.pixels.end(), {red, 40, 90, 255});
    }
    return Engine::EncodePng(image);
}

// Size and hash are computed from the same bytes that get published, so an entry matches its file
// as long as both are given the same string.
nlohmann::json Entry(const std::string& key, const std::string& type, const std::string& location,
                     const std::string& bytes, std::vector<std::string> dependencies = {}) {
    return {{"key", key},
            {"type", type},
            {"location", location},
            {"size", bytes.size()},
            {"sha256", Engine::Sha256Hex(bytes)},
            {"dependencies", std::move(dependencies)}};
}

// Called at the start of the constructor, before LoadApp can build a scene out of these types.
void RegisterRoadTypes() {
    Morvane::RegisterRuntimeTypes();
    Base::CampaignData::RegisterType();
    Base::CampaignResponse::RegisterType();
    Base::AppLogEvent::RegisterType();
    Base::APIDataManager::RegisterType();
    Base::LoadAssetBundle::RegisterType();
    Base::RemoteTextureLoader::RegisterType();
    Base::InternetConnection::RegisterType();
    QRCodeReader::RegisterType();
    Base::UI::QRCodeScanner::RegisterType();
    Base::UI::ViewScanQRCode::RegisterType();
}

} // namespace

std::filesystem::path RoadWorld::Fixtures() {
    const char* source = std::getenv("MORVANE_SOURCE_DIR");
    if (!source) {
        throw std::runtime_error("MORVANE_SOURCE_DIR is not set");
    }
    return std::filesystem::path(source) / "Tests/Runtime/Road/Fixtures";
}

// The order matters: the version is set on the device and the files are in place before the server
// is created, and ServerRoot() is right only once Start() has returned the port.
RoadWorld::RoadWorld() : serverFolder(DataFolder() / "server") {
    RegisterRoadTypes();
    GetDevice().appVersion = appVersion;
    WriteFile(serverFolder / "campaigns.json", ReadFile(Fixtures() / "campaigns.json"));
    PublishContent();
    server = std::make_unique<Tools::CampaignServer>(Tools::CampaignServer::Options{
        serverFolder / "campaigns.json", serverFolder / "content", accessCode, {}});
    port = server->Start();
    WriteClientConfig(ServerRoot());
    WriteDataFile("UI/Default.png", Png(1, 1, 255));
    WriteDataFile("Templates/WebcamScanner.template.json",
                  ReadFile(Fixtures() / "WebcamScanner.template.json"));
}

RoadWorld::~RoadWorld() {
    // The app's HTTP client keeps its connections to the server alive, and the server's stop would
    // wait for them to time out: the app goes first.
    Restart();
    server->Stop();
}

void RoadWorld::PublishContent() {
    // The version is a folder of its own, here content/1.4.2/Android, matching the version that
    // CatalogAddress() inserts.
    const std::filesystem::path folder = serverFolder / "content" / appVersion / "Android";
    const std::string dino = ReadFile(Fixtures() / "Android/dino.template.json");
    const std::string skin = Png(skinWidth, 2, 10);
    const std::string logo = Png(logoWidth, 1, 20);
    WriteFile(folder / "files/dino.template.json", dino);
    WriteFile(folder / "files/skin.png", skin);
    WriteFile(folder / "files/logo.png", logo);
    // Locations are relative to "base", so skin.png stands for files/skin.png. MorvaneDino names
    // MorvaneDinoSkin as a dependency because its template shows that texture.
    const nlohmann::json catalog = {
        {"format", 1},
        {"base", "files/"},
        {"entries",
         {Entry("MorvaneDinoSkin", "texture", "skin.png", skin),
          Entry("MorvaneDino", "template", "dino.template.json", dino, {"MorvaneDinoSkin"}),
          Entry("MorvaneLogo", "texture", "logo.png", logo)}}};
    WriteFile(folder / "catalog.json", catalog.dump());
}

void RoadWorld::WriteClientConfig(const std::string& root) {
    // The test root deliberately differs from the live one: it points at port 1, not at this
    // world's server.
    const nlohmann::json config = {
        {"accessCode", accessCode}, {"liveServerRoot", root}, {"testServerRoot", "http://127.0.0.1:1"}};
    WriteDataFile("Config/server.json", config.dump());
}

void RoadWorld::LoadApp(const std::function<void(nlohmann::json&)>& edit) {
    nlohmann::json scene = nlohmann::json::parse(ReadFile(Fixtures() / "CampaignRoad.scene.json"));
    // An empty function means the scene is loaded just as the fixture has it.
    if (edit) {
        edit(scene);
    }
    LoadSceneFromString(scene.dump(), "CampaignRoad");
    // One frame runs before the controller is used; the quarter second afterwards lets the change
    // of screen finish.
    StepFrames(1);
    Controller().ToViewLandingPage();
    Controller().HideViewLoadingOverlay();
    StepSeconds(0.25);
}

void RoadWorld::OpenScanScreen() {
    // A cast to a reference throws std::bad_cast if the view has another type, so the result needs
    // no check.
    dynamic_cast<Base::UI::ViewLandingPage&>(View("ViewLandingPage")).ScanQRCodeButton();
    StepSeconds(0.5);
}

void RoadWorld::ShowCode(const std::string& text) {
    constexpr int width = 1280;
    constexpr int height = 720;
    // Filled with 255 in every byte: an opaque white background around the code.
    Engine::Image frame{width, height, std::vector<std::uint8_t>(width * height * 4, 255)};
    const Engine::Image code = Engine::BarcodeWriter::QrCode(text, 480, 4);
    // Centres the code. If it comes back 480 x 480, left is (1280 - 480) / 2 = 400 and top is (720
    // - 480) / 2 = 120. The code must not be larger than the frame, or the copy below would leave
    // the buffer.
    const int left = (width - code.width) / 2;
    const int top = (height - code.height) / 2;
    // Copied row by row because the two images have different row lengths: 5120 bytes in the frame
    // against 1920 in a code 480 wide.
    for (int y = 0; y < code.height; ++y) {
        std::copy_n(code.pixels.begin() + static_cast<std::ptrdiff_t>(y) * code.width * 4, code.width * 4,
                    frame.pixels.begin() + (static_cast<std::ptrdiff_t>(top + y) * width + left) * 4);
    }
    World().GetService<Engine::ARCameraFeed>().SetFrame(std::move(frame));
}

bool RoadWorld::Await(const std::function<bool()>& condition, int maxFrames) {
    return StepUntil(
        [&] {
            // Frames are simulated and take almost no real time, so without this sleep the frame
            // limit could run out before a socket has answered.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return condition();
        },
        maxFrames);
}

std::string RoadWorld::CatalogAddress() const {
    // Worked out from the fixture's first campaign, independently of what the app does, so a test
    // can compare the two.
    const nlohmann::json campaigns = nlohmann::json::parse(ReadFile(Fixtures() / "campaigns.json"));
    return Tools::InsertVersion(
        Tools::FillAddress(campaigns["campaigns"][0]["android_url"].get<std::string>(),
                           "127.0.0.1:" + std::to_string(port)),
        appVersion);
}

Base::UI::UIView& RoadWorld::View(const std::string& name) const {
    Engine::SceneObject* object = Engine::SceneObject::Find(name);
    // An object without a UIView counts as missing too.
    if (!object || !object->GetComponent<Base::UI::UIView>()) {
        throw std::runtime_error("no view " + name);
    }
    return *object->GetComponent<Base::UI::UIView>();
}

Engine::SceneObject& RoadWorld::ScanObject(const std::string& name) const {
    Engine::SceneObject* object = Scan().GetSceneObject().FindPath("UICanvas/ViewContent/" + name);
    if (!object) {
        throw std::runtime_error("no object " + name + " on the scan screen");
    }
    return *object;
}

// Not the opposite of Hidden(): a view at alpha 0.5, or with alpha and canvas disagreeing, is
// neither. Both need a CanvasGroup on the view's root and a Canvas on its UICanvas child.
bool RoadWorld::Shown(const Base::UI::UIView& view) {
    const Engine::SceneObject& root = view.GetSceneObject();
    return root.GetComponent<Engine::UI::CanvasGroup>()->alpha == 1 &&
           root.FindChild("UICanvas")->GetComponent<Engine::UI::Canvas>()->Enabled();
}

bool RoadWorld::Hidden(const Base::UI::UIView& view) {
    const Engine::SceneObject& root = view.GetSceneObject();
    return root.GetComponent<Engine::UI::CanvasGroup>()->alpha == 0 &&
           !root.FindChild("UICanvas")->GetComponent<Engine::UI::Canvas>()->Enabled();
}

std::string RoadWorld::Stored(const std::string& key) {
    // The marker tells a key that was never stored from one stored as an empty string.
    return Engine::PlayerSettings::GetString(key, "<absent>");
}

} // namespace Morvane::Testing
