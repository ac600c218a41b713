/*
 * Builds the world the campaign tests run in: a campaign list and a small content catalog on disk,
 * an HTTP server over them, and a client configuration whose live root is that server. The
 * constructor works in that order, because the configuration needs the port that the server gets
 * from Start. A test then calls LoadClient, triggers some work and uses Await to step frames until
 * the result shows. The success and failure counters are fed by static events, so the destructor
 * has to unsubscribe before the object is gone.
 */
#include "Tests/Runtime/Data/CampaignWorld.h"

#include "Engine/Content/ContentCatalog.h"
#include "Engine/Content/Sha256Hex.h"
#include "Engine/Settings/PlayerSettings.h"
#include "Runtime/Data/APIClasses.h"
#include "Runtime/General/InternetConnection.h"
#include "Runtime/General/LocalDataHolder.h"
#include "Runtime/Services/LoadAssetBundle.h"
#include "Tools/campaign-server/CatalogAddress.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace Morvane::Testing {

namespace {
void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// The doubled backslashes are JSON escapes inside a raw string, so the second campaign's address
// holds An\dro\id once parsed. AcceptedCodeTest expects the client to store that address without
// them.
const char* const campaigns = R"({"campaigns": [
  {"code": "DINO-01", "name": "Dino", "brand": "Morvane",
   "ios_url": "http://{host}/content/{pad}/iOS/catalog.json",
   "android_url": "http://{host}/content/{pad}/Android/catalog.json"},
  {"code": "Spring Fair/2", "name": "Spring", "brand": "Fair",
   "ios_url": "", "android_url": "http://{host}/content/{pad}/An\\dro\\id/catalog.json"},
  {"code": "Tilde.dot_x~y-1", "name": "Tilde", "brand": "",
   "ios_url": "", "android_url": "http://{host}/content/{pad}/Android/catalog.json"}
]})";

// The campaign content is a template whose root is named "DinoContent".
const std::string dinoTemplate = R"({"object": {"name": "DinoContent"}})";

// Size and hash are computed from dinoTemplate, so the entry still matches when the template text
// changes; the present text gives a size of 35. The location is a bare file name, and the
// constructor writes the template beside the catalog.
std::string CatalogHolding(const std::string& key) {
    return R"({"format": 1, "entries": [{"key": ")" + key +
           R"(", "type": "template", "location": "dino.template.json", "size": )" +
           std::to_string(dinoTemplate.size()) + R"(, "sha256": ")" + Engine::Sha256Hex(dinoTemplate) +
           R"("}]})";
}
} // namespace

// Static so that LocalDataTest, which starts no server, can register the same types. Scenes name
// their components by type, so this has to run before a scene is loaded.
void CampaignWorld::RegisterTypes() {
    Base::CampaignData::RegisterType();
    Base::CampaignResponse::RegisterType();
    Base::AppLogEvent::RegisterType();
    Base::APIDataManager::RegisterType();
    Base::LocalDataHolder::RegisterType();
    Base::InternetConnection::RegisterType();
    Base::LoadAssetBundle::RegisterType();
}

CampaignWorld::CampaignWorld() {
    RegisterTypes();
    const std::filesystem::path folder = DataFolder() / "server";
    Write(folder / "campaigns.json", campaigns);
    Write(folder / "content" / testAppVersion / "Android" / "catalog.json", CatalogHolding("MorvaneDino"));
    Write(folder / "content" / testAppVersion / "Android" / "dino.template.json", dinoTemplate);
    server = std::make_unique<Tools::CampaignServer>(
        Tools::CampaignServer::Options{folder / "campaigns.json", folder / "content", serverAccessCode, {}});
    port = server->Start();
    // Has to follow Start: ServerRoot() is built from port, which is 0 until then. The test root
    // gets port 1, which stands for a closed address.
    WriteConfig(ServerRoot(), "http://127.0.0.1:1");
    successId = Base::APIDataManager::_OnQRSuccess.Add([this] { ++successes; });
    failureId = Base::APIDataManager::_OnQRFailed.Add([this] { ++failures; });
}

CampaignWorld::~CampaignWorld() {
    // The handlers capture this, so leaving them subscribed would let a later test's check write
    // into a destroyed world.
    Base::APIDataManager::_OnQRSuccess.Remove(successId);
    Base::APIDataManager::_OnQRFailed.Remove(failureId);
    Base::APIDataManager::SetConfigPath({});
    // The run's HTTP client keeps its connections open, and the server would wait out their
    // keep-alive before it stops: a fresh run closes them first.
    Restart();
    // A test may already have called StopServer, so Stop has to accept a second call.
    server->Stop();
}

void CampaignWorld::WriteConfig(const std::string& liveRoot, const std::string& testRoot,
                                const std::string& accessCode, const std::string& extra) {
    // The arguments go into the JSON text unescaped, so they must hold no bare quote or backslash.
    // The extra text follows the closing quote of testServerRoot, which is why it has to start
    // with a comma.
    WriteDataFile("Config/server.json", R"({"accessCode": ")" + accessCode + R"(", "liveServerRoot": ")" +
                                            liveRoot + R"(", "testServerRoot": ")" + testRoot + "\"" + extra +
                                            "}");
}

Base::APIDataManager& CampaignWorld::LoadClient(const std::string& fields) {
    GetDevice().appVersion = testAppVersion;
    LoadSceneFromString(R"({"objects": [{"name": "Loader", "components": [{"type": "LoadAssetBundle"}]},
                                         {"name": "API", "components": [{"type": "APIDataManager", "fields": )" +
                        fields + "}]}]}");
    return Client();
}

bool CampaignWorld::Await(const std::function<bool()>& condition) {
    return StepUntil(
        [&] {
            // The sleep gives the server real time between frames; 2500 tries of 2 ms make up the
            // five seconds.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            return condition();
        },
        2500);
}

bool CampaignWorld::CatalogHas(const std::string& key) {
    const auto locations = Engine::ContentCatalog::Current().LoadResourceLocationsAsync(key);
    // The lookup gets a single frame, and one still pending after it counts as false, so wrap the
    // call in Await when the catalog may still be loading.
    StepFrames(1);
    return locations.IsDone() && !locations.Result().empty();
}

std::string CampaignWorld::CatalogAddressFor(const std::string& androidUrlTemplate) const {
    return Tools::InsertVersion(Tools::FillAddress(androidUrlTemplate, "127.0.0.1:" + std::to_string(port)),
                                testAppVersion);
}

std::string CampaignWorld::Stored(const std::string& key) {
    // The marker tells a missing key from a stored empty string, such as the empty brand of
    // "Tilde.dot_x~y-1".
    return Engine::PlayerSettings::GetString(key, "<absent>");
}

} // namespace Morvane::Testing
