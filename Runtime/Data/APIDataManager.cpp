/*
 * Talks to the campaign server and turns its answers into loaded content. CheckQRCode posts a
 * scanned code and raises one of two static events; an accepted answer goes on to
 * ProcessCampaignData, which drops the old content, saves the new campaign in PlayerSettings and
 * loads its catalog and scene bundle. ProcessCampaignDataOffline repeats the loading from those
 * saved values. Network and loading work runs in routines that wait frame by frame, and each
 * public starter reports when its routine cannot start. OnCreate has to run first, since it
 * restores the last campaign and reads the server roots and access code.
 */
#include "Runtime/Data/APIDataManager.h"

#include "Engine/Content/ContentCatalog.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/TypeBuilder.h"
#include "Engine/Net/HttpRequest.h"
#include "Engine/Net/HttpService.h"
#include "Engine/Net/PercentEncodePathSegment.h"
#include "Engine/Settings/PlayerSettings.h"
#include "Runtime/Services/LoadAssetBundle.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <ctime>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>

namespace Morvane::Base {

namespace {
// These names address values kept between runs, so renaming one loses what is already stored under
// it. The campaign, brand and URL entries belong together: ProcessCampaignDataIE writes all three,
// and a restart rebuilds the content key from them. The two token entries are only read in this
// class.
constexpr const char* lastCodeKey = "LastCode";
constexpr const char* lastCampaignKey = "LastCampaign";
constexpr const char* lastBrandKey = "LastBrand";
constexpr const char* lastUrlKey = "LastURL";
constexpr const char* deviceTokenKey = "appDeviceToken";
constexpr const char* loginTokenKey = "appLoginToken";
constexpr const char* apiPath = "/api/campaign/";
// The server's catalog addresses keep the place of the version folder here, counted after the
// backslashes are gone.
constexpr std::size_t versionPosition = 58;

// The code becomes exactly one path segment. A segment of dots alone would be folded away by URL
// normalisation on its way to the server, so those dots are escaped as well.
std::string CodeSegment(const std::string& code) {
    if (code == "." || code == "..") {
        return code == "." ? "%2E" : "%2E%2E";
    }
    return Engine::PercentEncodePathSegment(code);
}

// The address of the campaign's catalog for this app version; nothing when the address is too short
// to hold the version folder.
std::optional<std::string> CatalogAddress(const CampaignData& campaign) {
    // Backslashes go first because the position is counted without them. With version 1.2, the
    // text "1.2/" lands after the first 58 remaining characters.
    std::string address;
    std::copy_if(campaign.android_url.begin(), campaign.android_url.end(), std::back_inserter(address),
                 [](char c) { return c != '\\'; });
    // Inserting beyond the end would throw std::out_of_range. Exactly 58 characters still pass,
    // and the version folder then ends the address.
    if (address.size() < versionPosition) {
        return std::nullopt;
    }
    address.insert(versionPosition, Engine::Runtime::Current().GetDevice().appVersion + "/");
    return address;
}

std::string LocalTimestamp() {
    const std::time_t now =
        std::chrono::system_clock::to_time_t(Engine::Runtime::Current().GetDevice().LocalNow());
    std::tm local{};
    localtime_r(&now, &local);
    // The format gives 19 characters for a four-digit year, well within the buffer. strftime
    // returns the length without the terminator, which becomes the length of the string.
    char text[32];
    return std::string(text, std::strftime(text, sizeof(text), "%Y-%m-%d %H:%M:%S", &local));
}

// A server root is a scheme and a host, with no path: the API path is appended to it.
bool IsServerRoot(const std::string& root) {
    for (const std::string_view scheme : {"https://", "http://"}) {
        if (root.size() > scheme.size() && root.starts_with(scheme)) {
            // The search starts behind the scheme, so its own two slashes do not count. A single
            // trailing slash does count as a path and makes the root invalid.
            return root.find('/', scheme.size()) == std::string::npos;
        }
    }
    return false;
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened gives nothing, while an empty file gives an empty text;
    // ReadServerConfig words its error by that difference.
    if (!in) {
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
} // namespace

void APIDataManager::SetConfigPath(std::filesystem::path path) {
    configPath = std::move(path);
}

void APIDataManager::OnCreate() {
    if (!instance) {
        instance = this;
    } else if (instance.Get() != this) {
        // A second client removes its whole scene object and leaves before restoring or reading
        // anything, so `instance` keeps pointing at the first.
        Engine::Destroy(GetSceneObject());
        return;
    }
    // The brand goes with the name, so that content keys built after a restart are the ones built
    // before it.
    if (Engine::PlayerSettings::HasKey(lastCampaignKey)) {
        currentCampaignName = Engine::PlayerSettings::GetString(lastCampaignKey);
        currentCampaignBrand = Engine::PlayerSettings::GetString(lastBrandKey);
    }
    ReadServerConfig();
}

void APIDataManager::ReadServerConfig() {
    const std::filesystem::path path =
        configPath.empty() ? std::filesystem::path(defaultConfigPath) : configPath;
    const std::filesystem::path file =
        path.is_absolute() ? path : Engine::Runtime::Current().Config().dataRoot / path;
    const std::optional<std::string> text = ReadFile(file);
    // An unreadable file becomes a null value and malformed text a discarded one, so a single
    // is_object test catches both.
    const nlohmann::json root = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!root.is_object()) {
        Engine::Log::Error("Campaign server configuration {}: {}", file.string(),
                           text ? "not a JSON object" : "cannot be read");
        return;
    }
    // Values are never echoed: the access code is a secret of the app.
    auto readText = [&](const char* key, std::string& out, bool (*valid)(const std::string&),
                        const char* want) {
        // Each key is checked by itself: a missing or invalid one is logged and leaves its member
        // unchanged, and the remaining keys are still read.
        const auto member = root.find(key);
        if (member == root.end() || !member->is_string() || !valid(member->get<std::string>())) {
            Engine::Log::Error("Campaign server configuration {}: \"{}\" must be {}", file.string(), key,
                               want);
            return;
        }
        out = member->get<std::string>();
    };
    readText(
        "accessCode", accessCode, [](const std::string& value) { return !value.empty(); },
        "a non-empty text");
    readText("liveServerRoot", liveServerRoot, IsServerRoot, "an http(s) address of scheme and host only");
    readText("testServerRoot", testServerRoot, IsServerRoot, "an http(s) address of scheme and host only");
    // This key is optional. Without it, or with a value that is not a boolean, `_isLiveServer`
    // keeps the value it already has.
    if (const auto live = root.find("useLiveServer"); live != root.end()) {
        if (live->is_boolean()) {
            _isLiveServer = live->get<bool>();
        } else {
            Engine::Log::Error("Campaign server configuration {}: \"useLiveServer\" must be true or false",
                               file.string());
        }
    }
}

// The root is chosen on each call, so a change of `_isLiveServer` applies from the next request
// on.
std::string APIDataManager::APIServer() const {
    return (_isLiveServer ? liveServerRoot : testServerRoot) + apiPath;
}

std::string APIDataManager::AppDeviceToken() {
    return Engine::PlayerSettings::GetString(deviceTokenKey);
}

std::string APIDataManager::AppLoginToken() {
    return Engine::PlayerSettings::GetString(loginTokenKey);
}

// The device token is read from the settings for each request, so a newly stored one is used
// without creating the client again.
void APIDataManager::SetHeadersWithToken(Engine::HttpRequest& www) const {
    www.SetRequestHeader("Accept", std::string(HTTPHeaderAccept));
    www.SetRequestHeader("Authorization", "bearer " + AppDeviceToken());
}

void APIDataManager::SetFormInDataFormat(std::vector<Engine::HttpFormField>& form, const std::string& data) {
    // `data` is spliced in as it is and must already be serialised JSON: {"a":1} becomes a form
    // field named data with the value {"data":{"a":1}}.
    form.push_back({"data", "{\"data\":" + data + "}"});
}

void APIDataManager::CheckQRCode(std::string campaign) {
    // The readers wait for one of the two events, so a check that cannot run must still answer.
    if (!StartRoutine(IECheckQRCode(std::move(campaign)))) {
        RejectCode("Campaign code check not started: the campaign client is not active");
    }
}

// Refused and failed checks end here. Call it once per check and leave the routine afterwards, as
// the listeners take the event as the final answer.
void APIDataManager::RejectCode(std::string_view reason) {
    _OnQRFailed.Invoke();
    Engine::Log::Error(reason);
}

// Posts the code, waits for the answer and validates it completely before anything is stored.
// `campaign` is taken by value because the routine lives on after CheckQRCode has returned.
Engine::Routine APIDataManager::IECheckQRCode(std::string campaign) {
    std::shared_ptr<Engine::HttpRequest> request;
    std::optional<std::string> notSent;
    try {
        request = Engine::HttpRequest::PostMultipart(APIServer() + CodeSegment(campaign),
                                                     {{"access_code", accessCode}});
        SetHeadersWithToken(*request);
        Engine::HttpService::Current().Client().Send(request);
    } catch (const std::exception& e) {
        // A stored token that cannot travel in a header, for one; the reader still needs an answer.
        notSent = e.what();
    }
    if (notSent) {
        RejectCode(*notSent);
        co_return;
    }
    // Checks once per frame, so the main thread is never blocked; the routine's own shared pointer
    // keeps the request alive meanwhile.
    while (!request->IsDone()) {
        co_await Engine::NextFrame{};
    }

    if (request->Result() != Engine::HttpResult::Success) {
        RejectCode(request->Error());
        co_return;
    }
    // Only an answer that can become loaded content counts as accepted; anything else would leave
    // the code stored beside the previous campaign and the reader waiting.
    std::optional<CampaignResponse> response = CampaignResponse::Parse(request->ResponseText());
    if (!response) {
        RejectCode("Campaign code check: the answer holds no campaign");
        co_return;
    }
    // Only tests that an address can be built. ProcessCampaignDataIE builds it again, because it
    // can also be started through the public ProcessCampaignData.
    if (!CatalogAddress(response->campaign)) {
        RejectCode("Campaign code check: the campaign's catalog address has no place for the app version");
        co_return;
    }
    // The code is stored before the event, so listeners can already read it. The current campaign
    // name and brand change only later, in ProcessCampaignDataIE, and listeners still see the
    // previous ones.
    Engine::PlayerSettings::SetString(lastCodeKey, campaign);
    _OnQRSuccess.Invoke();
    Engine::Log::Info(request->ResponseText());
    ProcessCampaignData(std::move(*response));
}

void APIDataManager::ProcessCampaignData(CampaignResponse campaignData) {
    if (!StartRoutine(ProcessCampaignDataIE(std::move(campaignData)))) {
        Engine::Log::Error("Campaign not processed: the campaign client is not active");
    }
}

// Replaces the current campaign in a fixed order: new name and brand, release of old textures and
// scene, saved settings, catalog, then the scene bundle. An address that is too short ends it
// before any of this state changes.
Engine::Routine APIDataManager::ProcessCampaignDataIE(CampaignResponse campaignData) {
    const std::optional<std::string> catalogAddress = CatalogAddress(campaignData.campaign);
    if (!catalogAddress) {
        Engine::Log::Error("Campaign \"{}\": the catalog address has no place for the app version",
                           campaignData.campaign.name);
        co_return;
    }
    currentCampaignName = campaignData.campaign.name;
    currentCampaignBrand = campaignData.campaign.brand;

    Engine::Log::Info("Try unload Textures");
    // Each release has its own handler, so an exception from one is taken as nothing to release
    // and neither skips the other nor ends the routine.
    try {
        LoadAssetBundle::instance->ReleaseAllTextures();
    } catch (...) {
        Engine::Log::Info("No Textures to unload");
    }
    Engine::Log::Info("Try unload Scene");
    try {
        LoadAssetBundle::instance->UnloadLastScene();
    } catch (...) {
        Engine::Log::Info("No Scene to unload");
    }
    // Comes after both releases, so that what they gave up can count as unused.
    Engine::Runtime::Current().Assets().UnloadUnused();

    // Saved before the catalog is loaded, so this campaign is the one restored next time even when
    // its catalog does not load. The saved address already contains the version folder, and the
    // offline route passes it on unchanged.
    Engine::PlayerSettings::SetString(lastCampaignKey, currentCampaignName);
    Engine::PlayerSettings::SetString(lastBrandKey, currentCampaignBrand);
    Engine::PlayerSettings::SetString(lastUrlKey, *catalogAddress);

    // A catalog that does not load is noticed by the content load, which then finds no content.
    const auto catalog = Engine::ContentCatalog::Current().LoadCatalogAsync(*catalogAddress, true);
    co_await catalog;
    co_await Engine::NextFrame{};
    // Listeners of bundleLoaded run before the new scene bundle is requested.
    LoadAssetBundle::instance->bundleLoaded.Invoke();
    // The content key is brand and name joined without a separator: brand "Red" and name "Spring"
    // give "RedSpring". The offline route must build the same key.
    LoadAssetBundle::instance->LoadSceneBundle(currentCampaignBrand + campaignData.campaign.name);
}

void APIDataManager::ProcessCampaignDataOffline() {
    if (!StartRoutine(ProcessCampaignDataOfflineIE())) {
        Engine::Log::Error("Last campaign not loaded: the campaign client is not active");
    }
}

// Unlike the online route, this releases no old content and writes no settings. The name comes
// from the settings and the brand from the member, which match because OnCreate and
// ProcessCampaignDataIE set both from the same campaign.
Engine::Routine APIDataManager::ProcessCampaignDataOfflineIE() {
    const auto catalog = Engine::ContentCatalog::Current().LoadCatalogAsync(
        Engine::PlayerSettings::GetString(lastUrlKey), true);
    co_await catalog;
    co_await Engine::NextFrame{};
    LoadAssetBundle::instance->bundleLoaded.Invoke();
    LoadAssetBundle::instance->LoadSceneBundle(currentCampaignBrand +
                                               Engine::PlayerSettings::GetString(lastCampaignKey));
}

void APIDataManager::LogAnaltyicsEvent(std::string _object, std::int32_t objectID, std::string _event,
                                       std::string additionalData) {
    // A failure inside a step is logged as an error line by the routine scheduler.
    if (!StartRoutine(IELogAnaltyicsEvent(std::move(_object), objectID, std::move(_event),
                                          std::move(additionalData)))) {
        Engine::Log::Error("Analytics event not sent: the campaign client is not active");
    }
}

Engine::Routine APIDataManager::IELogAnaltyicsEvent(std::string _object, std::int32_t objectID,
                                                    std::string _event, std::string additionalData) {
    // Without a device token the event is dropped silently: no request is made and no error
    // logged.
    if (AppDeviceToken().empty()) {
        co_return;
    }
    AppLogEvent event;
    event.app_login_token = AppLoginToken();
    event.unit_id = 1;
    event.log_object = std::move(_object);
    event.log_object_id = objectID;
    event.log_event = std::move(_event);
    // The platform is appended to the caller's text, so a successful QRScan sends "Successful -
    // Android".
    event.log_data = additionalData + " - Android";
    event.app_timestamp = LocalTimestamp();

    // Nobody waits for the outcome of an event, so unlike the code check this has no handler of
    // its own: exceptions go to the routine scheduler, and a failed request is only logged.
    std::vector<Engine::HttpFormField> form;
    SetFormInDataFormat(form, event.ToJson());
    std::shared_ptr<Engine::HttpRequest> request =
        Engine::HttpRequest::PostForm(APIServer() + std::string(appLoggingPath), std::move(form));
    SetHeadersWithToken(*request);
    Engine::HttpService::Current().Client().Send(request);
    while (!request->IsDone()) {
        co_await Engine::NextFrame{};
    }

    if (request->Result() == Engine::HttpResult::ConnectionError ||
        request->Result() == Engine::HttpResult::ProtocolError) {
        Engine::Log::Error(request->ResponseText());
        Engine::Log::Error(request->Error());
    }
}

void APIDataManager::AppStart() {
    LogAnaltyicsEvent("App Start", 1, "App Start", "");
}

void APIDataManager::AppQuit() {
    LogAnaltyicsEvent("App Quitting", 100, "App Quitting", "");
}

// The outcome travels only in the additional data; object, id and event name are the same for both
// results.
void APIDataManager::QRScan(bool worked) {
    LogAnaltyicsEvent("QR Scan", 0, "QR Scan", worked ? "Successful" : "Failed");
}

void APIDataManager::AuthDevice() {}

void APIDataManager::RegisterType() {
    using Self = APIDataManager;
    // Registered names are separate strings, so renaming a C++ member does not change them.
    // Registering from inside the class is what gives access to the private `_isLiveServer`.
    Engine::TypeRegistry::Instance()
        .Register<Self>("APIDataManager")
        .Field("_isLiveServer", &Self::_isLiveServer)
        .Field("currentCampaignName", &Self::currentCampaignName)
        .Op("CheckQRCode", &Self::CheckQRCode)
        .Op("ProcessCampaignDataOffline", &Self::ProcessCampaignDataOffline)
        .Op("AppStart", &Self::AppStart)
        .Op("AppQuit", &Self::AppQuit)
        .Op("QRScan", &Self::QRScan)
        .Op("AuthDevice", &Self::AuthDevice);
}

} // namespace Morvane::Base
