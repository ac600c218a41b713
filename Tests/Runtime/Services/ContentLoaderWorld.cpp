/*
 * Serves a small content site from a temporary folder and loads a hand-written scene that uses it.
 * The constructor registers the types, starts the server, and publishes files and catalog under a
 * path padded to fit the server's address. A test then calls LoadMainScene(), or LoadCatalog() for
 * the catalog alone, and waits with Await(), which lets real time pass between frames. The
 * accessors look objects up by name on each call, so they follow whatever scene is loaded at the
 * time.
 */
#include "Tests/Runtime/Services/ContentLoaderWorld.h"

#include "Engine/Content/Sha256Hex.h"
#include "Engine/Core/TypeBuilder.h"
#include "Engine/Rendering/Texture2D.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Runtime/Data/APIDataManager.h"
#include "Runtime/UI/Views/ViewLoading.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <stdexcept>
#include <thread>

namespace ContentLoaderTests {

using Morvane::Base::APIDataManager;
using Morvane::Base::LoadAssetBundle;
using Morvane::Base::RemoteTextureLoader;
using Morvane::Base::UI::UIView;
using Morvane::Base::UI::ViewController;
using Morvane::Base::UI::ViewLoading;

namespace {

// Index in the catalog address at which the version begins; the padding folder is sized to make
// this come true.
constexpr std::size_t versionPosition = 58;

std::string Png(int width, int height) {
    return Engine::Texture2D(width, height).EncodeToPNG();
}

nlohmann::json Entry(const std::string& key, const std::string& type, const std::string& location,
                     const std::string& bytes, std::vector<std::string> dependencies = {}) {
    return {{"key", key},
            {"type", type},
            {"location", location},
            {"size", bytes.size()},
            {"sha256", Engine::Sha256Hex(bytes)},
            {"dependencies", dependencies}};
}

// The id serves as the object's name too, so scene references and Named() use the same word.
std::string ViewJson(const std::string& id, const std::string& type) {
    constexpr const char* stretched =
        R"({"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}})";
    // Doubled braces come out of fmt as single ones. The stretched part is passed as an argument,
    // so its own braces stay single.
    return fmt::format(R"({{"id": "{0}", "name": "{0}",
        "components": [{{"type": "{1}"}}, {{"type": "CanvasGroup"}}, {2}, {{"type": "Canvas"}}],
        "children": [{{"name": "UICanvas", "components": [{2}],
                      "children": [{{"name": "ViewContent", "components": [{2}]}}]}}]}})",
                       id, type, stretched);
}

} // namespace

void ActivityView::RegisterType() {
    Engine::TypeRegistry::Instance().Register<ActivityView>("ContentLoaderActivityView").Base<UIView>();
}

ContentLoaderWorld::ContentLoaderWorld()
    : site(DataFolder() / "site"), server(std::make_unique<TestServer>()) {
    UIView::RegisterType();
    ActivityView::RegisterType();
    ViewLoading::RegisterType();
    ViewController::RegisterType();
    APIDataManager::RegisterType();
    LoadAssetBundle::RegisterType();
    RemoteTextureLoader::RegisterType();

    // The folder must exist before it is mounted, as set_mount_point refuses a missing one.
    std::filesystem::create_directories(site);
    if (!server->http.set_mount_point("/", site.string())) {
        throw std::runtime_error("the test site cannot be served");
    }
    // One request per connection: a kept-alive connection would hold the server's stop back.
    server->http.set_keep_alive_max_count(1);
    server->Start();
    // Read only after the start, and before the padding, which depends on its length.
    origin = server->Url("");
    // The 2 counts the slashes around the padding. With an origin of 22 characters the padding is
    // 58 - 22 - 2 = 34 long, and the version starts at 22 + 1 + 34 + 1 = 58. An origin longer than
    // 56 would make the unsigned subtraction wrap around.
    pad = std::string(versionPosition - origin.size() - 2, '_');

    const std::string skin = Png(4, 2);
    // The texture is named by its catalog key, KidsSkin, which is why the entry below lists it as
    // a dependency.
    const std::string dino =
        R"({"object": {"name": "DinoContent", "transform": {"position": [3, 4, 5], "rotation": [0, 90, 0]},
        "components": [{"type": "RawImage", "fields": {"texture": {"content": "KidsSkin"}}}]}})";
    // Valid JSON with a matching size and hash, so it downloads cleanly; the trouble is a
    // component type that is not registered here.
    const std::string broken =
        R"({"object": {"name": "Broken", "components": [{"type": "NoSuchComponent"}]}})";
    const std::string kidsLogo = Png(512, 256);
    const std::string logo = Png(8, 4);
    // The same path as in CatalogUrl(): padding, version, platform.
    const std::filesystem::path folder = site / pad / GetDevice().appVersion / "Android";
    const auto publish = [&](const std::string& name, const std::string& bytes) {
        // Names may contain a folder, as in files/skin.png, so the parent is taken from the full
        // path.
        std::filesystem::create_directories((folder / name).parent_path());
        std::ofstream(folder / name, std::ios::binary | std::ios::trunc) << bytes;
    };
    publish("files/skin.png", skin);
    publish("files/dino.template.json", dino);
    publish("files/broken.template.json", broken);
    publish("files/kidslogo.png", kidsLogo);
    publish("files/logo.png", logo);
    publish("catalog.json",
            nlohmann::json{{"format", 1},
                           {"base", "files/"},
                           {"entries",
                            {Entry("KidsSkin", "texture", "skin.png", skin),
                             Entry("KidsDino", "template", "dino.template.json", dino, {"KidsSkin"}),
                             Entry("KidsBroken", "template", "broken.template.json", broken),
                             Entry("KidsLogo", "texture", "kidslogo.png", kidsLogo),
                             Entry("Logo", "texture", "logo.png", logo)}}}
                .dump());
    WriteDataFile("UI/Default.png", Png(2, 2));
}

// The name is put into the JSON as it is, so it must not contain quotes or backslashes.
void ContentLoaderWorld::LoadMainScene(const std::string& logoTextureName) {
    const std::string scene = fmt::format(
        R"({{"objects": [
            {{"name": "ViewController", "components": [{{"type": "ViewController", "fields": {{
                "viewColourScan": {{"ref": "Activity"}}, "viewloadingOverlay": {{"ref": "Loading"}}}}}}]}},
            {0}, {1},
            {{"name": "Loader", "components": [{{"type": "LoadAssetBundle"}}]}},
            {{"name": "API", "components": [{{"type": "APIDataManager"}}]}},
            {{"name": "Logo", "components": [{{"type": "Image"}}, {{"type": "RemoteTextureLoader", "fields": {{
                "textureName": "{2}", "defaultTexture": {{"asset": "UI/Default.png"}}}}}}]}}]}})",
        ViewJson("Activity", "ContentLoaderActivityView"), ViewJson("Loading", "ViewLoading"),
        logoTextureName);
    LoadSceneFromString(scene, "Main");
    StepFrames(1);
}

// Tells a load that never ended from one that ended with an error, and gives the load's own error
// text for the latter.
testing::AssertionResult ContentLoaderWorld::LoadCatalog() {
    auto load = Catalog().LoadCatalogAsync(CatalogUrl());
    if (!Await([&] { return load.IsDone(); })) {
        return testing::AssertionFailure() << "the catalog load did not end";
    }
    if (!load.Succeeded()) {
        return testing::AssertionFailure() << load.Error();
    }
    return testing::AssertionSuccess();
}

bool ContentLoaderWorld::Await(const std::function<bool()>& condition, int maxFrames) {
    return StepUntil(
        [&] {
            // Gives the server real time to answer, as stepped frames alone pass too quickly.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return condition();
        },
        maxFrames);
}

// Counts appearances up to now, so a test that waits for the screen to come up again must ask for
// a higher number than before.
bool ContentLoaderWorld::AwaitActivityScreen(int appearances) {
    return Await([&] { return Activity().appearCount >= appearances; });
}

ActivityView& ContentLoaderWorld::Activity() const {
    return *Named("Activity").GetComponent<ActivityView>();
}

// Reads the Canvas on the view's root, where ViewJson() puts it, and wants both signs of hiding.
bool ContentLoaderWorld::OverlayHidden() const {
    const Engine::SceneObject& loading = Named("Loading");
    return loading.GetComponent<Engine::UI::CanvasGroup>()->alpha == 0 &&
           !loading.GetComponent<Engine::UI::Canvas>()->Enabled();
}

Engine::UI::Image& ContentLoaderWorld::LogoImage() const {
    return *Named("Logo").GetComponent<Engine::UI::Image>();
}

RemoteTextureLoader& ContentLoaderWorld::LogoLoader() const {
    return *Named("Logo").GetComponent<RemoteTextureLoader>();
}

Engine::Ref<Engine::Sprite> ContentLoaderWorld::DefaultPicture() const {
    return LogoLoader().defaultTexture;
}

// The address without a version. Inserting "1.4.2/" at index 58, for example, gives what
// CatalogUrl() returns for that app version.
std::string ContentLoaderWorld::ServerCatalogAddress() const {
    return origin + "/" + pad + "/Android/catalog.json";
}

std::string ContentLoaderWorld::CatalogUrl() const {
    return origin + "/" + pad + "/" + Engine::Runtime::Current().GetDevice().appVersion +
           "/Android/catalog.json";
}

// Searches the top-level objects of all loaded scenes and returns the first match; children such
// as UICanvas are not found.
Engine::SceneObject& ContentLoaderWorld::Named(const std::string& name) const {
    for (Engine::Scene* scene : Engine::Runtime::Current().Scenes().LoadedScenes()) {
        for (const auto& root : scene->Roots()) {
            if (root->Name() == name) {
                return *root;
            }
        }
    }
    throw std::runtime_error("no scene object named " + name);
}

} // namespace ContentLoaderTests
