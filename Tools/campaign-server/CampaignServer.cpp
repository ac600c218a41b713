/*
 * Runs an HTTP server that answers campaign code checks, accepts analytics events and hands out
 * content files. The constructor validates the options and loads the campaigns; Start() binds a
 * port, fills it into the campaign addresses, builds the answers and then listens on a thread of
 * its own until Stop(). Code checks and analytics posts go through a shared header check, are
 * answered, and are then appended to records guarded by a mutex, which callers read as copies.
 * Content requests are resolved against the content root and are not recorded.
 */
#include "Tools/campaign-server/CampaignServer.h"

#include "Tools/campaign-server/CatalogAddress.h"
#include "Tools/campaign-server/ContentPath.h"
#include "Tools/campaign-server/PercentDecode.h"

#include <httplib.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Tools {

namespace {

constexpr std::string_view CodeCheckPrefix = "/api/campaign/";
// The app appends "/app/log" to a base that already ends in "/".
constexpr std::string_view AnalyticsPath = "/api/campaign//app/log";
constexpr std::string_view ContentPrefix = "/content/";
constexpr std::string_view ApiMediaType = "application/x.qzv.v1+json";
// 1 MiB. httplib refuses a larger body before a handler runs, so such a request leaves no record.
constexpr std::size_t MaxRequestBody = 1 << 20;

std::string Lower(std::string_view text) {
    std::string lower(text);
    // tolower is undefined for most negative values, which a plain char can hold, hence unsigned
    // char.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Works on the target as sent, because in the decoded path an encoded slash could no longer be
// told from a real one. The view points into the request and must not outlive it.
std::string_view RawPath(const httplib::Request& request) {
    const std::string_view target = request.target;
    return target.substr(0, target.find('?'));
}

// An IPv6 address has colons of its own and needs brackets: "::1" with port 443 becomes
// "[::1]:443".
std::string HostPort(const std::string& host, int port) {
    const std::string name = host.find(':') == std::string::npos ? host : "[" + host + "]";
    return name + ":" + std::to_string(port);
}

RecordedHeaders Headers(const httplib::Request& request) {
    // The HTTP layer adds the connection's addresses as headers of its own; they were not sent.
    static constexpr std::array<std::string_view, 4> added = {"LOCAL_ADDR", "LOCAL_PORT", "REMOTE_ADDR",
                                                              "REMOTE_PORT"};
    RecordedHeaders headers;
    for (const auto& [name, value] : request.headers) {
        if (std::find(added.begin(), added.end(), name) == added.end()) {
            headers.emplace_back(name, value);
        }
    }
    return headers;
}

// True when one of the media ranges admits the API's media type. Parameters such as q are ignored.
bool AcceptsApiMediaType(std::string_view accept) {
    std::size_t from = 0;
    // The last item has no comma after it, so comma becomes the size and from ends one past it,
    // which stops the loop. An empty header passes through once and matches nothing.
    while (from <= accept.size()) {
        const std::size_t comma = std::min(accept.find(',', from), accept.size());
        std::string_view range = accept.substr(from, comma - from);
        range = Trim(range.substr(0, range.find(';')));
        const std::string lower = Lower(range);
        if (lower == ApiMediaType || lower == "application/*" || lower == "*/*") {
            return true;
        }
        from = comma + 1;
    }
    return false;
}

void Answer(httplib::Response& response, int status, const std::string& body) {
    response.status = status;
    response.set_content(body, "application/json");
}

void AnswerError(httplib::Response& response, int status, const std::string& message) {
    Answer(response, status, nlohmann::ordered_json{{"error", message}}.dump());
}

std::string ContentType(const std::filesystem::path& file) {
    const std::string extension = Lower(file.extension().string());
    if (extension == ".json") {
        return "application/json";
    }
    if (extension == ".png") {
        return "image/png";
    }
    if (extension == ".jpg" || extension == ".jpeg") {
        return "image/jpeg";
    }
    if (extension == ".txt") {
        return "text/plain";
    }
    return "application/octet-stream";
}

} // namespace

CampaignServer::CampaignServer(Options options) : options(std::move(options)) {
    // The parameter has been moved from and hides the member, hence this->options.
    if (this->options.accessCode.empty()) {
        throw std::runtime_error("the access code must not be empty");
    }
    std::error_code error;
    // Resolves links in the root itself and fails if it does not exist. ResolveContentPath() is
    // given this form of the root.
    contentRoot = std::filesystem::canonical(this->options.contentRoot, error);
    if (error || !std::filesystem::is_directory(contentRoot, error)) {
        throw std::runtime_error(this->options.contentRoot.string() + ": not a folder");
    }
    campaigns = LoadCampaigns(this->options.campaignsFile);
}

CampaignServer::~CampaignServer() {
    // Destroying a thread that is still joinable would end the program, so it is stopped and
    // joined first.
    Stop();
}

int CampaignServer::Start(const std::string& host, int port) {
    // A non-null server is the sign of a running one; Stop() resets it.
    if (server) {
        throw std::logic_error("the campaign server is already running");
    }
    if (port < 0 || port > 65535) {
        throw std::invalid_argument("port " + std::to_string(port) + " is out of range");
    }
    // Checked for the widest port first: a template that fits then fits whatever port is bound.
    for (const auto& [code, campaign] : campaigns) {
        try {
            // The results are dropped; what counts is whether FillAddress() throws, before a port
            // is taken.
            FillAddress(campaign.androidUrl, HostPort(host, 65535));
            FillAddress(campaign.iosUrl, HostPort(host, 65535));
        } catch (const std::invalid_argument& error) {
            throw std::invalid_argument("campaign \"" + code + "\": " + error.what());
        }
    }

    // Kept local until the port is bound, so a failure leaves server null and Start() can be
    // called again.
    auto candidate = std::make_unique<httplib::Server>();
    candidate->set_payload_max_length(MaxRequestBody);
    // httplib matches the pattern against the decoded path, which may hold a line break; "." would
    // not match that, [\s\S] does.
    candidate->Post(R"(/api/campaign/[\s\S]*)",
                    [this](const httplib::Request& request, httplib::Response& response) {
                        HandlePost(request, response);
                    });
    candidate->Get(R"(/content/[\s\S]*)",
                   [this](const httplib::Request& request, httplib::Response& response) {
                       HandleContent(request, response);
                   });
    const int bound =
        port == 0 ? candidate->bind_to_any_port(host) : (candidate->bind_to_port(host, port) ? port : -1);
    if (bound < 0) {
        throw std::runtime_error("cannot listen on " + HostPort(host, port));
    }

    // Built only now because the addresses contain the bound port, and anew on every start.
    // Handlers read answers without a lock, so the map must be complete before the thread starts.
    answers.clear();
    for (const auto& [code, campaign] : campaigns) {
        const nlohmann::ordered_json record = {
            {"name", campaign.name},
            {"ios_url", FillAddress(campaign.iosUrl, HostPort(host, bound))},
            {"android_url", FillAddress(campaign.androidUrl, HostPort(host, bound))},
            {"brand", campaign.brand},
        };
        answers.emplace(code, nlohmann::ordered_json{{"campaign", record}}.dump());
    }

    // The thread works through the member, so it is set before the thread is created.
    server = std::move(candidate);
    listenEnded = false;
    thread = std::thread([this] {
        server->listen_after_bind();
        listenEnded = true;
    });
    // Stop() is lost on a server that has not entered its accept loop yet, so wait for it.
    while (!server->is_running() && !listenEnded) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!server->is_running()) {
        // The thread has already left listen_after_bind(); it is joined before the server it used
        // is destroyed.
        thread.join();
        server.reset();
        throw std::runtime_error("the server on " + HostPort(host, bound) + " stopped at once");
    }
    return bound;
}

// Does nothing when not running. The order matters: stop() makes listen_after_bind() return,
// join() waits for that, and only then may the server go. The records are kept, even over a later
// Start().
void CampaignServer::Stop() {
    if (!server) {
        return;
    }
    server->stop();
    thread.join();
    server.reset();
}

std::vector<CodeCheckRequest> CampaignServer::CodeChecks() const {
    // The copy is made under the lock, since handlers may append at the same time.
    std::lock_guard lock(recordMutex);
    return codeChecks;
}

std::vector<AnalyticsPost> CampaignServer::AnalyticsPosts() const {
    std::lock_guard lock(recordMutex);
    return analyticsPosts;
}

void CampaignServer::HandlePost(const httplib::Request& request, httplib::Response& response) {
    const std::string_view path = RawPath(request);
    // Tested first, because this address also starts with the code-check prefix.
    if (path == AnalyticsPath) {
        HandleAnalytics(request, response);
    } else if (path.starts_with(CodeCheckPrefix)) {
        HandleCodeCheck(request, response, path.substr(CodeCheckPrefix.size()));
    } else {
        // Reached when the decoded path matches the route but the raw one does not, as with
        // "/api/c%61mpaign/X".
        AnswerError(response, 404, "no such address");
    }
}

void CampaignServer::HandleCodeCheck(const httplib::Request& request, httplib::Response& response,
                                     std::string_view rawCode) {
    CodeCheckRequest record{request.target, {}, {}, Headers(request), 0};
    // A repeated part counts as missing, which leaves accessCode unset and leads to 401.
    if (request.files.count("access_code") == 1) {
        record.accessCode = request.get_file_value("access_code").content;
    }
    // Looks for a slash before decoding: "Spring%20Fair%2F2" is one segment and decodes to "Spring
    // Fair/2".
    const bool oneSegment = rawCode.find('/') == std::string_view::npos;
    const std::optional<std::string> code = PercentDecode(rawCode);
    if (oneSegment && code) {
        record.code = *code;
    }

    // The order decides the answer: a caller without the access code gets 401 whether or not the
    // campaign exists. An unset access code compares unequal to the configured one.
    if (const int refused = RefusedHeaderStatus(request); refused != 0) {
        AnswerError(response, refused, refused == 406 ? "not acceptable" : "unknown device token");
    } else if (record.accessCode != options.accessCode) {
        AnswerError(response, 401, "wrong or missing access code");
    } else if (!oneSegment) {
        AnswerError(response, 404, "a campaign code is one path segment");
    } else if (!code) {
        AnswerError(response, 400, "bad percent-encoding in the campaign code");
    } else if (const auto answer = answers.find(*code); answer != answers.end()) {
        Answer(response, 200, answer->second);
    } else {
        AnswerError(response, 404, "unknown campaign code");
    }

    // Recorded before the handler returns, thus before the answer is sent, so a client that has
    // its answer finds the record. The lock covers just the append.
    record.status = response.status;
    std::lock_guard lock(recordMutex);
    codeChecks.push_back(std::move(record));
}

void CampaignServer::HandleAnalytics(const httplib::Request& request, httplib::Response& response) {
    AnalyticsPost record{{}, nullptr, Headers(request), 0};
    const bool oneField = request.params.count("data") == 1;
    if (oneField) {
        record.data = request.get_param_value("data");
    }
    // ordered_json keeps the members in the order the app wrote them.
    const nlohmann::ordered_json wrapper = nlohmann::ordered_json::parse(record.data, nullptr, false);
    // Parsing with exceptions off yields a discarded value for invalid JSON, including empty text.
    // The rest demands an object whose sole member is "data", itself an object.
    const bool wrapped = !wrapper.is_discarded() && wrapper.is_object() && wrapper.size() == 1 &&
                         wrapper.contains("data") && wrapper["data"].is_object();

    if (const int refused = RefusedHeaderStatus(request); refused != 0) {
        AnswerError(response, refused, refused == 406 ? "not acceptable" : "unknown device token");
    } else if (!oneField) {
        AnswerError(response, 400, "expected one URL-encoded form field \"data\"");
    } else if (!wrapped) {
        AnswerError(response, 400, "the field \"data\" must hold {\"data\":<event object>}");
    } else {
        // Set only on success; refused posts keep a null event but still record the text received.
        record.event = wrapper["data"];
        Answer(response, 200, "{}");
    }

    record.status = response.status;
    std::lock_guard lock(recordMutex);
    analyticsPosts.push_back(std::move(record));
}

void CampaignServer::HandleContent(const httplib::Request& request, httplib::Response& response) const {
    const std::string_view path = RawPath(request);
    const std::optional<std::filesystem::path> file =
        path.starts_with(ContentPrefix) ? ResolveContentPath(contentRoot, path.substr(ContentPrefix.size()))
                                        : std::nullopt;
    // Whatever the reason a path was not resolved, the client gets the same 404.
    if (!file) {
        AnswerError(response, 404, "no such content");
        return;
    }
    std::ifstream stream(*file, std::ios::binary);
    if (!stream) {
        AnswerError(response, 500, "content cannot be read");
        return;
    }
    std::ostringstream bytes;
    // Reads the whole file into memory. An empty file inserts nothing and sets a failure flag on
    // bytes, but str() still gives the correct empty body.
    bytes << stream.rdbuf();
    response.status = 200;
    response.set_content(bytes.str(), ContentType(*file));
}

// Returns 0 to go on, 406 for an Accept that does not admit the API type, or 401 for a bad token.
// Accept is judged first, and with several Accept headers one match is enough.
int CampaignServer::RefusedHeaderStatus(const httplib::Request& request) const {
    // A missing Accept is served all the same; the record shows it.
    const std::size_t accepts = request.get_header_value_count("Accept");
    bool acceptable = accepts == 0;
    for (std::size_t i = 0; i < accepts && !acceptable; ++i) {
        acceptable = AcceptsApiMediaType(request.get_header_value("Accept", i));
    }
    if (!acceptable) {
        return 406;
    }
    if (options.deviceTokens.empty()) {
        return 0;
    }
    const std::string authorization = request.get_header_value("Authorization");
    const std::size_t space = authorization.find(' ');
    // In "Bearer token-2" the scheme is the text before the first space, in either case, and the
    // token is what follows, matched exactly. A value without a space has no token.
    if (space == std::string::npos || Lower(std::string_view(authorization).substr(0, space)) != "bearer") {
        return 401;
    }
    const std::string_view token = Trim(std::string_view(authorization).substr(space + 1));
    const auto& tokens = options.deviceTokens;
    return std::find(tokens.begin(), tokens.end(), token) == tokens.end() ? 401 : 0;
}

} // namespace Tools
