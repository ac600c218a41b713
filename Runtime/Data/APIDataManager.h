#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Net/HttpFormField.h"
#include "Engine/Routines/Routine.h"
#include "Runtime/Data/APIClasses.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class HttpRequest;
}

namespace Morvane::Base {

// The main scene's campaign-server client: checks scanned campaign codes, posts analytics events,
// holds the current campaign for the rest of the app and turns an accepted campaign, or the last one
// again, into a loaded content catalog and campaign content.
//
// The server roots and the access code are app configuration, read at creation from a JSON file
// (Data/Config/README.md); which root is used is `_isLiveServer`, unless the file decides it.
class APIDataManager : public Engine::Component {
public:
    static inline Engine::Ref<APIDataManager> instance;

    // Raised by a code check: accepted (before the campaign is processed), or refused or unreachable.
    static inline Engine::Event<> _OnQRSuccess;
    static inline Engine::Event<> _OnQRFailed;
    static inline Engine::Event<> _OnLoginSuccess;
    static inline Engine::Event<std::int32_t> _OnLoginFailure;

    static constexpr std::string_view HTTPHeaderAccept = "application/x.qzv.v1+json";
    static constexpr std::string_view appLoggingPath = "/app/log";
    // Relative to the data folder.
    static constexpr std::string_view defaultConfigPath = "Config/server.json";

    std::string currentCampaignName;

    // The configuration file that clients created from now on read; relative paths are under the
    // data folder, and an empty path means the default.
    static void SetConfigPath(std::filesystem::path path);

    // Empty until a campaign was processed online, or restored with the last campaign's name.
    const std::string& CurrentCampaignBrand() const { return currentCampaignBrand; }

    // `campaign` is the scanned code with the web-address prefix already removed.
    void CheckQRCode(std::string campaign);
    void ProcessCampaignData(CampaignResponse campaignData);
    // Loads the last accepted campaign again without asking the server.
    void ProcessCampaignDataOffline();

    // Analytics events go out only when a device token is stored.
    void LogAnaltyicsEvent(std::string _object, std::int32_t objectID, std::string _event,
                           std::string additionalData);
    void AppStart();
    void AppQuit();
    void QRScan(bool worked);
    void AuthDevice();

    static void RegisterType();

protected:
    void OnCreate() override;

private:
    Engine::Routine IECheckQRCode(std::string campaign);
    Engine::Routine IELogAnaltyicsEvent(std::string _object, std::int32_t objectID, std::string _event,
                                        std::string additionalData);
    Engine::Routine ProcessCampaignDataIE(CampaignResponse campaignData);
    Engine::Routine ProcessCampaignDataOfflineIE();

    std::string APIServer() const;
    void ReadServerConfig();
    void SetHeadersWithToken(Engine::HttpRequest& www) const;
    static void SetFormInDataFormat(std::vector<Engine::HttpFormField>& form, const std::string& data);
    static void RejectCode(std::string_view reason);
    static std::string AppDeviceToken();
    static std::string AppLoginToken();

    static inline std::filesystem::path configPath;

    bool _isLiveServer = true;
    std::string currentCampaignBrand;
    std::string accessCode;
    std::string liveServerRoot;
    std::string testServerRoot;
};

} // namespace Morvane::Base
