/*
 * Exercises a campaign server over real loopback HTTP. The fixture builds a temporary folder with
 * a campaigns file and content, starts the server in process, and keeps the bound port together
 * with a client for it. Tests then post code checks and analytics events or fetch content, and
 * compare the answers and the records the server keeps. Start() has to run before CodeCheck(),
 * Log() or HostPort() is used, since they rely on the client and port it sets. Two tests construct
 * servers themselves, to see a start or a configuration refused.
 */
#include "Tools/campaign-server/CampaignServer.h"
#include "Tools/campaign-server/CatalogAddress.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Tools::CampaignServer;

// The fixture configures the server with this code and CodeCheck() sends it, so the two match
// unless a test builds its own form.
constexpr const char* AccessCode = "Q7f3Kx9LmP2sT8vW4yZ6bN1c";
constexpr const char* AppVersion = "1.4.2";
constexpr const char* Catalog = R"({"catalog":"dino"})";

// The second campaign has a space and a slash in its code, so it can be requested only with the
// slash percent-encoded. Its empty iOS address and brand are accepted as they are.
const char* const Campaigns = R"({"campaigns": [
  {"code": "DINO-01", "name": "Dino", "brand": "Morvane",
   "ios_url": "http://{host}/content/{pad}/iOS/catalog.json",
   "android_url": "http://{host}/content/{pad}/Android/catalog.json"},
  {"code": "Spring Fair/2", "name": "Spring", "brand": "",
   "ios_url": "", "android_url": "http://{host}/content/{pad}/Android/catalog.json"}
]})";

// The bearer token is empty, which passes because the default options configure no device tokens
// and Authorization is then not examined.
const httplib::Headers AppHeaders = {{"Accept", "application/x.qzv.v1+json"}, {"Authorization", "bearer "}};

// Creates missing parent folders and replaces an existing file, which lets a test overwrite
// campaigns.json after SetUp().
void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the text is written out before a
    // server reads the file.
    std::ofstream(file, std::ios::binary) << text;
}

// Returns the first value whose name matches exactly, including case. nullopt means the header is
// absent, which tests need to tell apart from one sent with an empty value.
std::optional<std::string> Header(const Tools::RecordedHeaders& headers, const std::string& name) {
    for (const auto& [key, value] : headers) {
        if (key == name) {
            return value;
        }
    }
    return std::nullopt;
}

// Sends `request` as it stands and returns everything the server answers until it closes.
std::string RawExchange(int port, const std::string& request) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string answer;
    // A failed connect or a partial send skips the reading, and the empty string returned then
    // fails the caller's check of the status line.
    if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        send(socket, request.data(), request.size(), 0) == static_cast<ssize_t>(request.size())) {
        char buffer[4096];
        // recv returns 0 once the server closes the connection. The request therefore has to carry
        // "Connection: close"; with keep-alive the loop would wait until the server gave up on the
        // idle connection.
        for (ssize_t got; (got = recv(socket, buffer, sizeof buffer, 0)) > 0;) {
            answer.append(buffer, static_cast<std::size_t>(got));
        }
    }
    close(socket);
    return answer;
}

// A campaigns file and a content root in a fresh temporary folder, with a file outside the root
// and symlinks leading in and out of it.
class CampaignServerTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "campaign-server-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so it needs the string's own writable
        // buffer, and pattern holds the real folder name afterwards. If it fails, the assertion
        // leaves SetUp() and the test body does not run.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        Write(folder / "campaigns.json", Campaigns);
        // Lies beside the content root. Refused answers are searched for its text to detect
        // content served from outside the root.
        Write(folder / "secret.txt", "outside");
        Write(content() / AppVersion / "Android" / "catalog.json", Catalog);
        Write(content() / AppVersion / "my file.txt", "spaced");
        // A relative link target counts from the folder that holds the link: from content/1.4.2,
        // "../../secret.txt" is the file beside content.
        fs::create_symlink("../../secret.txt", content() / AppVersion / "escape.txt");
        fs::create_symlink("Android/catalog.json", content() / AppVersion / "inside.json");
    }

    void TearDown() override {
        // The server is destroyed first, which stops its thread, so no request is being served
        // from the folder while it is deleted.
        server.reset();
        fs::remove_all(folder);
    }

    fs::path content() const { return folder / "content"; }

    // Points at the files SetUp() wrote and leaves the device tokens empty. Tests take a copy and
    // change what they are about.
    CampaignServer::Options Options() const { return {folder / "campaigns.json", content(), AccessCode, {}}; }

    // The port is known only when the server's Start() returns, and the client needs it, hence the
    // order. The returned reference is to the fixture's own client and is valid until another call
    // replaces it.
    httplib::Client& Start(CampaignServer::Options options) {
        server = std::make_unique<CampaignServer>(std::move(options));
        port = server->Start();
        client = std::make_unique<httplib::Client>("127.0.0.1", port);
        client->set_connection_timeout(5);
        return *client;
    }
    httplib::Client& Start() { return Start(Options()); }

    std::string HostPort() const { return "127.0.0.1:" + std::to_string(port); }

    // Passing MultipartFormDataItems makes httplib send multipart/form-data, where the server
    // looks for the access code. The result is empty when no answer arrived, so tests assert it
    // before reading the status.
    httplib::Result CodeCheck(const std::string& path, const httplib::Headers& headers = AppHeaders) {
        return client->Post(path, headers,
                            httplib::MultipartFormDataItems{{"access_code", AccessCode, "", ""}});
    }

    // Params are sent as a URL-encoded form, unlike the multipart form of CodeCheck(). The double
    // slash is part of the address: with a single one the server takes "app/log" for a campaign
    // code and answers 404.
    httplib::Result Log(const std::string& data, const httplib::Headers& headers = AppHeaders) {
        return client->Post("/api/campaign//app/log", headers, httplib::Params{{"data", data}});
    }

    fs::path folder;
    std::unique_ptr<CampaignServer> server;
    std::unique_ptr<httplib::Client> client;
    // Stays 0 until Start() stores the port that was bound.
    int port = 0;
};

TEST_F(CampaignServerTest, CodeCheckAnswersWithTheCampaignRecord) {
    Start();
    const httplib::Result result = CodeCheck("/api/campaign/DINO-01");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200);
    // The expected addresses come from the same FillAddress() the server uses, with the port it
    // bound; what is tested here is the record around them.
    const std::string android =
        Tools::FillAddress("http://{host}/content/{pad}/Android/catalog.json", HostPort());
    const std::string ios = Tools::FillAddress("http://{host}/content/{pad}/iOS/catalog.json", HostPort());
    // Member order as the app's record declares it.
    EXPECT_EQ(result->body, R"({"campaign":{"name":"Dino","ios_url":")" + ios + R"(","android_url":")" +
                                android + R"(","brand":"Morvane"}})");
}

TEST_F(CampaignServerTest, CodeCheckOutcomes) {
    Start();
    struct Case {
        std::string path;
        // nullopt leaves the part out of the form altogether, while an empty string sends it with
        // no content.
        std::optional<std::string> accessCode;
        int status;
        std::string name;
    };
    // Codes are percent-decoded and then matched exactly: "%44" is "D", so "%44INO-01" finds
    // DINO-01, while "dino-01" finds nothing. An encoded slash belongs to the code, but a plain
    // one splits the path and gives 404. Invalid encoding gives 400, and a wrong, empty or missing
    // access code 401.
    const Case cases[] = {
        {"/api/campaign/Spring%20Fair%2F2", AccessCode, 200, "Spring"},
        {"/api/campaign/%44INO-01", AccessCode, 200, "Dino"},
        {"/api/campaign/dino-01", AccessCode, 404, ""},
        {"/api/campaign/UNKNOWN", AccessCode, 404, ""},
        {"/api/campaign/", AccessCode, 404, ""},
        {"/api/campaign/Spring Fair/2", AccessCode, 404, ""},
        {"/api/campaign/app/log", AccessCode, 404, ""},
        {"/api/campaign/DINO%zz", AccessCode, 400, ""},
        {"/api/campaign/DINO-01", std::string("wrong"), 401, ""},
        {"/api/campaign/DINO-01", std::string(""), 401, ""},
        {"/api/campaign/DINO-01", std::nullopt, 401, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + " / " + c.accessCode.value_or("(none)"));
        // The unrelated part keeps the body a multipart form even in the case without an access
        // code.
        httplib::MultipartFormDataItems form{{"other", "x", "", ""}};
        if (c.accessCode) {
            form.push_back({"access_code", *c.accessCode, "", ""});
        }
        const httplib::Result result = client->Post(c.path, AppHeaders, form);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, c.status);
        const nlohmann::json body = nlohmann::json::parse(result->body);
        if (c.status == 200) {
            EXPECT_EQ(body["campaign"]["name"], c.name);
        } else {
            EXPECT_TRUE(body["error"].is_string());
        }
    }
}

// The same name and value in a URL-encoded form land among httplib's parameters instead of its
// form parts, and the code check reads only the parts.
TEST_F(CampaignServerTest, AccessCodeOutsideAMultipartFormIsRefused) {
    Start();
    const httplib::Result result =
        client->Post("/api/campaign/DINO-01", AppHeaders, httplib::Params{{"access_code", AccessCode}});
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 401);
}

// The requests go out one after another and a record is stored before its answer is sent, so the
// three records are complete and in request order when they are read.
TEST_F(CampaignServerTest, RecordsEveryCodeCheckWithItsHeaders) {
    Start();
    ASSERT_TRUE(CodeCheck("/api/campaign/DINO-01"));
    // The HTTP client always adds an Accept header, so this one goes out by hand.
    const std::string form = "--b\r\nContent-Disposition: form-data; name=\"access_code\"\r\n\r\n" +
                             std::string(AccessCode) + "\r\n--b--\r\n";
    // "Connection: close" lets RawExchange() finish, and Content-Length is computed from the form
    // so that the server reads exactly the whole body.
    const std::string noAccept = "POST /api/campaign/Spring%20Fair%2F2 HTTP/1.1\r\nHost: x\r\n"
                                 "Authorization: bearer abc\r\nConnection: close\r\n"
                                 "Content-Type: multipart/form-data; boundary=b\r\nContent-Length: " +
                                 std::to_string(form.size()) + "\r\n\r\n" + form;
    EXPECT_TRUE(RawExchange(port, noAccept).starts_with("HTTP/1.1 200"));
    // Refused for its missing access code, yet still recorded with the campaign code it asked for.
    ASSERT_TRUE(client->Post("/api/campaign/NOPE", AppHeaders,
                             httplib::MultipartFormDataItems{{"other", "x", "", ""}}));

    const std::vector<Tools::CodeCheckRequest> checks = server->CodeChecks();
    ASSERT_EQ(checks.size(), 3u);

    EXPECT_EQ(checks[0].code, "DINO-01");
    EXPECT_EQ(checks[0].accessCode, AccessCode);
    EXPECT_EQ(checks[0].status, 200);
    EXPECT_EQ(Header(checks[0].headers, "Accept"), "application/x.qzv.v1+json");
    EXPECT_EQ(Header(checks[0].headers, "Authorization"), "bearer");
    // httplib adds this entry on the server side, so it must have been filtered out of the record.
    EXPECT_EQ(Header(checks[0].headers, "REMOTE_ADDR"), std::nullopt);

    // No Accept header is served all the same, and the record shows its absence.
    EXPECT_EQ(checks[1].target, "/api/campaign/Spring%20Fair%2F2");
    EXPECT_EQ(checks[1].code, "Spring Fair/2");
    EXPECT_EQ(checks[1].status, 200);
    EXPECT_EQ(Header(checks[1].headers, "Accept"), std::nullopt);
    EXPECT_EQ(Header(checks[1].headers, "Authorization"), "bearer abc");

    EXPECT_EQ(checks[2].code, "NOPE");
    EXPECT_EQ(checks[2].accessCode, std::nullopt);
    EXPECT_EQ(checks[2].status, 401);
}

// Matching ignores case and parameters, and one fitting item of a comma-separated list is enough.
// "application/json" is a different media type and gets 406. These requests carry no
// Authorization, which matters only when device tokens are configured.
TEST_F(CampaignServerTest, AcceptHeaderMustAdmitTheApiMediaType) {
    Start();
    const std::pair<std::string, int> cases[] = {
        {"application/x.qzv.v1+json", 200},
        {"APPLICATION/X.QZV.V1+JSON", 200},
        {"text/html, application/x.qzv.v1+json;q=0.9", 200},
        {"*/*", 200},
        {"application/json", 406},
        {"text/html", 406},
    };
    for (const auto& [accept, status] : cases) {
        SCOPED_TRACE(accept);
        const httplib::Result result = CodeCheck("/api/campaign/DINO-01", {{"Accept", accept}});
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, status);
    }
}

// Code checks and analytics share one header check, so each authorization value must give the same
// status for both.
TEST_F(CampaignServerTest, ConfiguredDeviceTokensGuardBothRequests) {
    CampaignServer::Options options = Options();
    options.deviceTokens = {"token-1", "token-2"};
    Start(options);
    // The scheme matches in either case and must be followed by a listed token. "bearer " arrives
    // without its blank and thus without a token, and "token-1" alone has no scheme.
    const std::pair<std::optional<std::string>, int> cases[] = {
        {"bearer token-2", 200}, {"Bearer token-1", 200}, {"bearer ", 401},
        {"bearer token-3", 401}, {"token-1", 401},        {std::nullopt, 401},
    };
    for (const auto& [authorization, status] : cases) {
        SCOPED_TRACE(authorization.value_or("(none)"));
        httplib::Headers headers{{"Accept", "application/x.qzv.v1+json"}};
        if (authorization) {
            headers.emplace("Authorization", *authorization);
        }
        const httplib::Result check = CodeCheck("/api/campaign/DINO-01", headers);
        const httplib::Result log = Log(R"({"data":{"unit_id":1}})", headers);
        ASSERT_TRUE(check && log);
        EXPECT_EQ(check->status, status);
        EXPECT_EQ(log->status, status);
    }
}

// The event is dumped back to text and compared with what was sent, so a container that sorts
// member names would fail here: "app_lat" would come before "app_login_token".
TEST_F(CampaignServerTest, AnalyticsEventKeepsItsFieldOrder) {
    Start();
    const std::string event =
        R"({"app_login_token":"","unit_id":1,"log_object":"QR Scan","log_object_id":0,"log_event":"QR Scan",)"
        R"("log_data":"Successful - Android","app_timestamp":"2024-03-09 17:05:42","app_lat":"","app_lng":""})";
    const std::string data = R"({"data":)" + event + "}";
    const httplib::Result result = Log(data);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200);

    const std::vector<Tools::AnalyticsPost> posts = server->AnalyticsPosts();
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].data, data);
    EXPECT_EQ(posts[0].event.dump(), event);
    EXPECT_EQ(posts[0].status, 200);
    EXPECT_EQ(Header(posts[0].headers, "Authorization"), "bearer");
}

TEST_F(CampaignServerTest, MalformedAnalyticsIsRefusedAndRecorded) {
    Start();
    // In order: empty text, invalid JSON, an array, the wrong member name, a "data" that is not an
    // object, and a second member beside "data".
    const std::string malformed[] = {
        "", "not json", "[1]", R"({"event":{"unit_id":1}})", R"({"data":"text"})", R"({"data":{},"more":1})",
    };
    for (const std::string& data : malformed) {
        SCOPED_TRACE(data);
        const httplib::Result result = Log(data);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 400);
    }
    // The JSON is valid here, but the form field has another name, so the server finds no "data"
    // field.
    const httplib::Result noField =
        client->Post("/api/campaign//app/log", AppHeaders, httplib::Params{{"other", R"({"data":{}})"}});
    ASSERT_TRUE(noField);
    EXPECT_EQ(noField->status, 400);

    const std::vector<Tools::AnalyticsPost> posts = server->AnalyticsPosts();
    ASSERT_EQ(posts.size(), std::size(malformed) + 1);
    for (const Tools::AnalyticsPost& post : posts) {
        EXPECT_TRUE(post.event.is_null());
        EXPECT_EQ(post.status, 400);
    }
    // The received text is kept even when no event could be taken from it.
    EXPECT_EQ(posts[1].data, "not json");
}

TEST_F(CampaignServerTest, CatalogIsReachableThroughTheAppsRewrite) {
    Start();
    const httplib::Result check = CodeCheck("/api/campaign/DINO-01");
    ASSERT_TRUE(check);
    const std::string address = nlohmann::json::parse(check->body)["campaign"]["android_url"];
    const std::string rewritten = Tools::InsertVersion(address, AppVersion);
    const std::string origin = "http://" + HostPort();
    ASSERT_TRUE(rewritten.starts_with(origin)) << rewritten;

    const httplib::Result catalog = client->Get(rewritten.substr(origin.size()));
    ASSERT_TRUE(catalog);
    EXPECT_EQ(catalog->status, 200) << rewritten;
    EXPECT_EQ(catalog->body, Catalog);
    EXPECT_EQ(catalog->get_header_value("Content-Type"), "application/json");
}

TEST_F(CampaignServerTest, ServesFilesInsideTheContentRootOnly) {
    Start();
    // An underscore folder in front of the version is ignored, a link that stays inside the root
    // is followed, and %20 is decoded.
    const std::pair<std::string, std::string> served[] = {
        {"/content/1.4.2/Android/catalog.json", Catalog},
        {"/content/___/1.4.2/Android/catalog.json", Catalog},
        {"/content/1.4.2/inside.json", Catalog},
        {"/content/1.4.2/my%20file.txt", "spaced"},
    };
    for (const auto& [path, body] : served) {
        SCOPED_TRACE(path);
        const httplib::Result result = client->Get(path);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 200);
        EXPECT_EQ(result->body, body);
    }
    // The reasons differ: parent folders plain or encoded, a link leading out, encoded separators,
    // a backslash, empty or "." segments, a NUL, a missing file, folders and invalid encoding. The
    // status is 404 for all of them.
    const std::string refused[] = {
        "/content/../secret.txt",
        "/content/1.4.2/../../secret.txt",
        "/content/%2e%2e/secret.txt",
        "/content/1.4.2/escape.txt",
        "/content/1.4.2/Android%2Fcatalog.json",
        "/content/1.4.2/Android\\catalog.json",
        "/content/%2Fetc%2Fpasswd",
        "/content//etc/passwd",
        "/content/1.4.2/./Android/catalog.json",
        "/content/1.4.2/Android/catalog.json%00",
        "/content/1.4.2/missing.json",
        "/content/1.4.2",
        "/content/1.4.2/",
        "/content/",
        "/content/%zz",
    };
    for (const std::string& path : refused) {
        SCOPED_TRACE(path);
        const httplib::Result result = client->Get(path);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 404);
        EXPECT_EQ(result->body.find("outside"), std::string::npos);
    }
}

TEST_F(CampaignServerTest, StartRefusesATemplateTooLongForAnyPort) {
    // Fits behind a one-digit port but not behind a five-digit one.
    Write(folder / "campaigns.json",
          R"({"campaigns": [{"code": "LONG", "name": "n", "brand": "b", "ios_url": "",
        "android_url": "http://{host}/content/abcdefghijklmnopqrstuvwxyz/{pad}/catalog.json"}]})");
    CampaignServer longServer(Options());
    EXPECT_THROW(longServer.Start(), std::invalid_argument);
}

// A running server refuses a second Start(). After Stop() the same object can start again, and the
// port may differ, so a new client is made for it.
TEST_F(CampaignServerTest, StartsAgainAfterStop) {
    httplib::Client& first = Start();
    EXPECT_THROW(server->Start(), std::logic_error);
    server->Stop();
    // Nothing answers on the old port now, so the result is empty rather than an error status.
    EXPECT_FALSE(first.Get("/content/1.4.2/Android/catalog.json"));

    const int second = server->Start();
    httplib::Client again("127.0.0.1", second);
    const httplib::Result result = again.Get("/content/1.4.2/Android/catalog.json");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200);
}

// The constructor, not Start(), makes these checks. A message about the campaigns file must name
// the file and the place in it, such as campaigns[1].code for the second entry.
TEST_F(CampaignServerTest, RefusesBadConfiguration) {
    const std::pair<std::string, std::string> files[] = {
        {"{", "not valid JSON"},
        {R"({"campaign": []})", "\"campaigns\" array"},
        {R"({"campaigns": [1]})", "campaigns[0]: expected an object"},
        {R"({"campaigns": [{"code": "A", "name": "n", "ios_url": "", "android_url": ""}]})",
         "campaigns[0].brand: expected a string"},
        {R"({"campaigns": [{"code": "A", "name": 3, "brand": "", "ios_url": "", "android_url": ""}]})",
         "campaigns[0].name: expected a string"},
        {R"({"campaigns": [{"code": "", "name": "", "brand": "", "ios_url": "", "android_url": ""}]})",
         "campaigns[0].code: is empty"},
        {R"({"campaigns": [{"code": "A", "name": "", "brand": "", "ios_url": "", "android_url": ""},
                           {"code": "A", "name": "", "brand": "", "ios_url": "", "android_url": ""}]})",
         "campaigns[1].code: \"A\" is already used"},
    };
    for (const auto& [text, message] : files) {
        SCOPED_TRACE(text);
        Write(folder / "campaigns.json", text);
        try {
            CampaignServer refused(Options());
            // Reached only if the constructor did not throw. An exception of another type is not
            // caught here and fails the test as well.
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find((folder / "campaigns.json").string()), std::string::npos)
                << error.what();
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }

    // Restores a valid file, so that each refusal below comes from the one option changed.
    Write(folder / "campaigns.json", Campaigns);
    CampaignServer::Options noRoot = Options();
    noRoot.contentRoot = folder / "absent";
    EXPECT_THROW(CampaignServer{noRoot}, std::runtime_error);
    CampaignServer::Options fileRoot = Options();
    fileRoot.contentRoot = folder / "secret.txt";
    EXPECT_THROW(CampaignServer{fileRoot}, std::runtime_error);
    CampaignServer::Options noCode = Options();
    noCode.accessCode.clear();
    EXPECT_THROW(CampaignServer{noCode}, std::runtime_error);
    CampaignServer::Options noFile = Options();
    noFile.campaignsFile = folder / "absent.json";
    EXPECT_THROW(CampaignServer{noFile}, std::runtime_error);
}

} // namespace
