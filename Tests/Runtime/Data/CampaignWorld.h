#pragma once

#include "Runtime/Data/APIDataManager.h"
#include "Tests/Fixtures/TestWorld.h"
#include "Tools/campaign-server/CampaignServer.h"

#include <functional>
#include <memory>
#include <string>

namespace Morvane::Testing {

inline constexpr const char* serverAccessCode = "Q7f3Kx9LmP2sT8vW4yZ6bN1c";
inline constexpr const char* testAppVersion = "1.4.2";
// The reference server's campaign "DINO-01", whose catalog for the test version holds "MorvaneDino", the
// content template of the object "DinoContent".
inline constexpr const char* dinoAndroidUrl = "http://{host}/content/{pad}/Android/catalog.json";

// A test world with the reference campaign server on 127.0.0.1 and the client's configuration
// pointing its live root at it. Counts the code check's success and failure events.
class CampaignWorld : public TestWorld {
public:
    CampaignWorld();
    ~CampaignWorld() override;

    // Registers the types of the campaign road (global and idempotent).
    static void RegisterTypes();

    std::string ServerRoot() const { return "http://127.0.0.1:" + std::to_string(port); }
    Tools::CampaignServer& Server() { return *server; }
    void StopServer() { server->Stop(); }

    // Writes Data/Config/server.json; `extra` is appended inside the object (",\"key\": value").
    void WriteConfig(const std::string& liveRoot, const std::string& testRoot,
                     const std::string& accessCode = serverAccessCode, const std::string& extra = "");
    // Loads a scene holding the content loader and the client (with these JSON fields), on the test
    // app version.
    Base::APIDataManager& LoadClient(const std::string& fields = "{}");
    Base::APIDataManager& Client() const { return *Base::APIDataManager::instance; }

    // Steps frames a little apart, so that loopback servers can answer, until `condition` holds;
    // false after about five seconds.
    bool Await(const std::function<bool()>& condition);
    bool AwaitCheckOutcome() {
        return Await([this] { return successes + failures > 0; });
    }
    // Whether a loaded catalog holds `key`.
    bool CatalogHas(const std::string& key);
    // The catalog address the app must fetch for a campaign address template of the server.
    std::string CatalogAddressFor(const std::string& androidUrlTemplate) const;

    static std::string Stored(const std::string& key);

    int successes = 0;
    int failures = 0;

private:
    std::unique_ptr<Tools::CampaignServer> server;
    int port = 0;
    Engine::SubscriptionId successId = 0;
    Engine::SubscriptionId failureId = 0;
};

} // namespace Morvane::Testing
