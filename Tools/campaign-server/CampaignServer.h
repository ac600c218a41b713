#pragma once

#include "Tools/campaign-server/CampaignsFile.h"
#include "Tools/campaign-server/RecordedRequests.h"

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace Tools {

// A reference campaign server for development, the demo and tests: the code check, the analytics
// log and static hosting of content catalogs, with a record of the API requests it received. It
// serves on a thread of its own between Start and Stop; the record may be read from any thread.
class CampaignServer {
public:
    struct Options {
        std::filesystem::path campaignsFile;
        std::filesystem::path contentRoot;
        std::string accessCode; // the multipart field "access_code" every code check must carry
        // When not empty, every API request must carry "Authorization: bearer <one of these>".
        std::vector<std::string> deviceTokens;
    };

    // Loads the campaigns file and checks the content root. Throws std::runtime_error for an
    // unreadable or invalid campaigns file, a content root that is not a folder, or an empty access
    // code.
    explicit CampaignServer(Options options);
    ~CampaignServer();
    CampaignServer(const CampaignServer&) = delete;
    CampaignServer& operator=(const CampaignServer&) = delete;

    // Listens on host:port (port 0: any free port) and returns the bound port. Every campaign's
    // addresses are filled for that host and port first; a template that cannot be padded for the
    // widest port throws std::invalid_argument, a failed bind std::runtime_error. Starting twice
    // throws std::logic_error.
    int Start(const std::string& host = "127.0.0.1", int port = 0);
    // Stops serving and waits for the server thread. Harmless when not running.
    void Stop();

    std::vector<CodeCheckRequest> CodeChecks() const;
    std::vector<AnalyticsPost> AnalyticsPosts() const;

private:
    void HandlePost(const httplib::Request& request, httplib::Response& response);
    void HandleCodeCheck(const httplib::Request& request, httplib::Response& response,
                         std::string_view rawCode);
    void HandleAnalytics(const httplib::Request& request, httplib::Response& response);
    void HandleContent(const httplib::Request& request, httplib::Response& response) const;
    // The status to refuse an API request with for its Accept or Authorization header, or 0.
    int RefusedHeaderStatus(const httplib::Request& request) const;

    Options options;
    std::filesystem::path contentRoot; // canonical
    std::map<std::string, Campaign, std::less<>> campaigns;
    std::map<std::string, std::string, std::less<>> answers; // code -> response body, filled at Start
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    std::atomic<bool> listenEnded = false;

    mutable std::mutex recordMutex;
    std::vector<CodeCheckRequest> codeChecks;
    std::vector<AnalyticsPost> analyticsPosts;
};

} // namespace Tools
