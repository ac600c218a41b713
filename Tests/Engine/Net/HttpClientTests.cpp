/*
 * Sends requests to local test servers and checks both what arrives there and what the client
 * reports back. Handlers run on the server's thread and pass their findings through atomics, while
 * the test polls the client until the request is done. Failure to connect or a timeout is a
 * ConnectionError, a status from 400 up a ProtocolError, and a body over the size cap of an
 * otherwise accepted response a DataProcessingError. One test captures the raw bytes instead,
 * because it checks the order of headers and form sections.
 */
#include "Engine/Net/HttpClient.h"
#include "HttpServerFixture.h"
#include "RawCaptureServer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

using Engine::HttpRequest;
using Engine::HttpResult;
using testing::HasSubstr;
using testing::StartsWith;

using namespace std::chrono_literals;

// Every byte value, NUL and high bytes included.
std::string AllBytes(std::size_t size, unsigned seed) {
    // The fixed seed makes the bytes the same on every run.
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        // The first 256 bytes count from 0 to 255, so a size of at least 256 covers each value;
        // the rest are the low bytes of the random numbers.
        bytes[i] = static_cast<char>(i < 256 ? i : random());
    }
    return bytes;
}

// What a handler saw; written on the server thread before `seen` is raised.
struct Seen {
    std::string path, accept, authorization, contentType, expect;
    std::vector<std::string> values;
    // The other members are plain strings, so the test may read them only after it has seen this
    // flag set; the atomic store and load order the two threads.
    std::atomic<bool> seen{false};
};

using HttpClientTest = HttpServerFixture;

TEST_F(HttpClientTest, MultipartPostArrivesWithItsSectionsAndHeaders) {
    Seen seen;
    server.http.Post("/api/campaign/ABC-123", [&](const httplib::Request& request,
                                                  httplib::Response& response) {
        seen.accept = request.get_header_value("Accept");
        seen.authorization = request.get_header_value("Authorization");
        seen.contentType = request.get_header_value("Content-Type");
        seen.expect = request.get_header_value("Expect");
        seen.values = {request.get_file_value("access_code").content, request.get_file_value("note").content};
        // Has to come after the fields above, or the test could read them while they are being
        // written.
        seen.seen = true;
        response.set_content(R"({"campaign":{"name":"Spring"}})", "application/json");
    });
    server.Start();

    const auto request =
        HttpRequest::PostMultipart(server.Url("/api/campaign/ABC-123"),
                                   {{"access_code", "Z9y8X7w6V5u4T3s2R1q0P9o8"}, {"note", "a&b=c é\r\n--"}});
    request->SetRequestHeader("Accept", "application/x.qzv.v1+json");
    request->SetRequestHeader("Authorization", "bearer device-token");
    client.Send(request);
    ASSERT_TRUE(PollUntilDone(client, *request));

    EXPECT_EQ(request->Result(), HttpResult::Success) << request->Error();
    EXPECT_EQ(request->StatusCode(), 200);
    EXPECT_EQ(request->Error(), "");
    EXPECT_EQ(request->ResponseText(), R"({"campaign":{"name":"Spring"}})");
    ASSERT_TRUE(seen.seen);
    EXPECT_EQ(seen.accept, "application/x.qzv.v1+json");
    EXPECT_EQ(seen.authorization, "bearer device-token");
    // The boundary itself is chosen by the client, so only the text before it is compared.
    EXPECT_THAT(seen.contentType, StartsWith("multipart/form-data; boundary="));
    // An absent header reads as an empty string. With "Expect: 100-continue" the client could wait
    // for an interim reply before it sends the body.
    EXPECT_EQ(seen.expect, "");
    EXPECT_THAT(seen.values, testing::ElementsAre("Z9y8X7w6V5u4T3s2R1q0P9o8", "a&b=c é\r\n--"));
}

TEST(HttpClientWireTest, HeadersAndSectionsGoOutInTheOrderGiven) {
    // Works on the raw bytes because the parsed request of the other server does not keep the
    // order of headers as sent.
    RawCaptureServer raw;
    Engine::HttpClient client;
    const auto request = HttpRequest::PostMultipart(
        raw.Url("/check"), {{"zulu", "first"}, {"alpha", "second"}, {"mike", "third"}});
    request->SetRequestHeader("Accept", "text/old");
    request->SetRequestHeader("Authorization", "bearer ");
    request->SetRequestHeader("X-Empty", "");
    // Header names match without regard to case. The new value takes the place of "text/old" at
    // the front, under the name as first written, "Accept".
    request->SetRequestHeader("accept", "application/x.qzv.v1+json");
    client.Send(request);
    ASSERT_TRUE(PollUntilDone(client, *request));
    ASSERT_EQ(request->Result(), HttpResult::Success) << request->Error();

    const std::string& wire = raw.Captured();
    // Setting a header again replaces it where it stands instead of adding a second line.
    EXPECT_THAT(wire, testing::Not(HasSubstr("text/old")));
    const auto accept = wire.find("\r\nAccept: application/x.qzv.v1+json\r\n");
    const auto authorization = wire.find("\r\nAuthorization: bearer \r\n");
    // Only the name is matched: a header with an empty value still has to be sent, not dropped.
    const auto empty = wire.find("\r\nX-Empty:");
    // A failed search gives npos, the largest possible value, so without these checks a missing
    // header could pass as coming later.
    ASSERT_NE(accept, std::string::npos) << wire;
    ASSERT_NE(authorization, std::string::npos) << wire;
    ASSERT_NE(empty, std::string::npos) << wire;
    EXPECT_LT(accept, authorization);
    EXPECT_LT(authorization, empty);

    // Each pattern ties a name to its value across the blank line, so a swapped value or an extra
    // line after the name fails. Sorting by name would put alpha first, so the order below shows
    // that the caller's order is kept.
    const auto zulu = wire.find("name=\"zulu\"\r\n\r\nfirst\r\n");
    const auto alpha = wire.find("name=\"alpha\"\r\n\r\nsecond\r\n");
    const auto mike = wire.find("name=\"mike\"\r\n\r\nthird\r\n");
    ASSERT_NE(zulu, std::string::npos) << wire;
    ASSERT_NE(alpha, std::string::npos) << wire;
    ASSERT_NE(mike, std::string::npos) << wire;
    EXPECT_LT(zulu, alpha);
    EXPECT_LT(alpha, mike);
}

TEST_F(HttpClientTest, UrlEncodedFormArrivesDecoded) {
    Seen seen;
    // The double slash is part of the path and has to reach the server as it is, not merged into
    // one.
    server.http.Post(R"(/api/campaign//app/log)", [&](const httplib::Request& request, httplib::Response&) {
        seen.path = request.path;
        seen.contentType = request.get_header_value("Content-Type");
        // "odd name&=" is sent twice; the index picks the first and the second value, which have
        // to keep their order.
        seen.values = {request.get_param_value("data"), request.get_param_value("empty"),
                       request.get_param_value("odd name&=", 0), request.get_param_value("odd name&=", 1)};
        seen.seen = true;
    });
    server.Start();

    // Contains characters that mean something in a form body. The literal "%20" has to come back
    // as those three characters, so the percent sign itself must be escaped, and "+" must not turn
    // into a space.
    const std::string data = R"({"data":{"log_data":"Failed - Android","x":"a&b=c+d%20e/ü?#"}})";
    const auto request =
        HttpRequest::PostForm(server.Url("/api/campaign//app/log"),
                              {{"data", data}, {"empty", ""}, {"odd name&=", "1"}, {"odd name&=", "2"}});
    client.Send(request);
    ASSERT_TRUE(PollUntilDone(client, *request));

    EXPECT_EQ(request->Result(), HttpResult::Success) << request->Error();
    ASSERT_TRUE(seen.seen);
    EXPECT_EQ(seen.path, "/api/campaign//app/log");
    EXPECT_EQ(seen.contentType, "application/x-www-form-urlencoded");
    EXPECT_THAT(seen.values, testing::ElementsAre(data, "", "1", "2"));
}

// A status the server answers with and the result the client should make of it.
struct StatusCase {
    int status;
    HttpResult result;
};

// GoogleTest finds this overload by argument type and prints the status instead of the raw bytes
// of the struct.
void PrintTo(const StatusCase& c, std::ostream* out) {
    *out << "status " << c.status;
}

class HttpStatusTest : public HttpServerFixture, public testing::WithParamInterface<StatusCase> {};

TEST_P(HttpStatusTest, StatusDecidesBetweenSuccessAndProtocolError) {
    const int status = GetParam().status;
    std::atomic<bool> redirectFollowed{false};
    server.http.Get("/answer", [&](const httplib::Request&, httplib::Response& response) {
        response.status = status;
        // The redirect target really exists, so a client that followed it would set
        // redirectFollowed and report that page's status instead of 302.
        if (status == 302) {
            response.set_header("Location", "/elsewhere");
        }
        // A 204 response has no body by definition.
        if (status != 204) {
            response.set_content("body of " + std::to_string(status), "text/plain");
        }
    });
    server.http.Get("/elsewhere",
                    [&](const httplib::Request&, httplib::Response&) { redirectFollowed = true; });
    server.Start();

    const auto request = HttpRequest::Get(server.Url("/answer"));
    client.Send(request);
    ASSERT_TRUE(PollUntilDone(client, *request));

    EXPECT_EQ(request->Result(), GetParam().result) << request->Error();
    EXPECT_EQ(request->StatusCode(), status);
    // The body is available for error statuses too, so a caller can read the server's explanation.
    EXPECT_EQ(request->ResponseText(), status == 204 ? "" : "body of " + std::to_string(status));
    if (GetParam().result == HttpResult::Success) {
        EXPECT_EQ(request->Error(), "");
    } else {
        EXPECT_THAT(request->Error(), HasSubstr(std::to_string(status)));
    }
    EXPECT_FALSE(redirectFollowed);
}

// 399 and 400 sit on either side of the limit between success and error. The lambda names each
// case after its status, as in "Status404".
INSTANTIATE_TEST_SUITE_P(
    Statuses, HttpStatusTest,
    testing::Values(StatusCase{200, HttpResult::Success}, StatusCase{204, HttpResult::Success},
                    StatusCase{302, HttpResult::Success}, StatusCase{399, HttpResult::Success},
                    StatusCase{400, HttpResult::ProtocolError}, StatusCase{404, HttpResult::ProtocolError},
                    StatusCase{500, HttpResult::ProtocolError}),
    [](const auto& info) { return "Status" + std::to_string(info.param.status); });

TEST(HttpClientConnectionTest, NothingListeningIsAConnectionError) {
    // A bound socket that never listens holds the port, so every connection to it is refused.
    const int holder = socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed address leaves the port at 0, which makes bind choose a free one; getsockname
    // then reads back which port it was.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    ASSERT_EQ(bind(holder, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ASSERT_EQ(getsockname(holder, reinterpret_cast<sockaddr*>(&address), &length), 0);

    Engine::HttpClient client;
    const auto request = HttpRequest::PostMultipart(
        "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/api/campaign/X",
        {{"access_code", "1"}});
    client.Send(request);
    const bool done = PollUntilDone(client, *request);
    // The socket stays open until polling has ended, so that no other program can take the port,
    // and is closed before the assertion, which would leave the function on failure.
    close(holder);

    ASSERT_TRUE(done);
    EXPECT_EQ(request->Result(), HttpResult::ConnectionError);
    // No response arrived, so there is no status to report and it stays 0.
    EXPECT_EQ(request->StatusCode(), 0);
    EXPECT_NE(request->Error(), "");
}

TEST_F(HttpClientTest, ServerThatNeverAnswersTimesOutAsAConnectionError) {
    server.http.Post("/hang", [&](const httplib::Request&, httplib::Response&) { HangUntilReleased(); });
    server.Start();

    const auto request = HttpRequest::PostForm(server.Url("/hang"), {{"data", "x"}});
    request->SetTimeout(300ms);
    const auto start = std::chrono::steady_clock::now();
    client.Send(request);
    // The limit of 3 s is well above the request's own 300 ms, so a client that ignores its
    // timeout fails here instead of hanging.
    ASSERT_TRUE(PollUntilDone(client, *request, 3s));
    const auto elapsed = std::chrono::steady_clock::now() - start;

    EXPECT_EQ(request->Result(), HttpResult::ConnectionError);
    EXPECT_THAT(request->Error(), HasSubstr("timed out"));
    // The lower bound leaves 10 ms for timer rounding. It catches a request that fails early for
    // another reason, and the upper bound one that ends far too late.
    EXPECT_GE(elapsed, 290ms);
    EXPECT_LT(elapsed, 2s);
}

// One response to a request with a size cap: how the 10,000-byte body is sent, the cap, the status
// and the expected result.
struct SizeCase {
    const char* name;
    bool chunked;
    std::size_t cap;
    int status;
    HttpResult result;
};

void PrintTo(const SizeCase& c, std::ostream* out) {
    *out << c.name;
}

class HttpResponseSizeTest : public HttpServerFixture, public testing::WithParamInterface<SizeCase> {};

TEST_P(HttpResponseSizeTest, BodyOverTheCapIsADataProcessingError) {
    const std::string body = AllBytes(10'000, 7);
    server.http.Get("/body", [&](const httplib::Request&, httplib::Response& response) {
        response.status = GetParam().status;
        // A plain body is sent with its length in a header, so the client can learn the size
        // before any of it arrives. A chunked one has no such header, so the client has to count
        // as it receives.
        if (!GetParam().chunked) {
            response.set_content(body, "application/octet-stream");
            return;
        }
        response.set_chunked_content_provider("application/octet-stream",
                                              [&](std::size_t offset, httplib::DataSink& sink) {
                                                  // Called again with a growing offset: ten calls
                                                  // write 1000 bytes each, and the eleventh, at offset
                                                  // 10,000, ends the body. The body size has to stay a
                                                  // multiple of 1000, or the last write would read
                                                  // past its end.
                                                  if (offset < body.size()) {
                                                      sink.write(body.data() + offset, 1000);
                                                  } else {
                                                      sink.done();
                                                  }
                                                  return true;
                                              });
    });
    server.Start();

    const auto request = HttpRequest::Get(server.Url("/body"));
    request->SetMaxResponseBytes(GetParam().cap);
    client.Send(request);
    ASSERT_TRUE(PollUntilDone(client, *request));

    EXPECT_EQ(request->Result(), GetParam().result) << request->Error();
    // Holds for the failed cases too: what was received before the refusal must not exceed the
    // cap.
    EXPECT_LE(request->ResponseText().size(), GetParam().cap);
    if (GetParam().result == HttpResult::Success) {
        EXPECT_EQ(request->ResponseText(), body);
    } else if (GetParam().result == HttpResult::DataProcessingError) {
        // The error message has to name the limit that was exceeded.
        EXPECT_THAT(request->Error(), HasSubstr(std::to_string(GetParam().cap)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, HttpResponseSizeTest,
    testing::Values(SizeCase{"AnnouncedOver", false, 9'999, 200, HttpResult::DataProcessingError},
                    SizeCase{"AnnouncedAtCap", false, 10'000, 200, HttpResult::Success},
                    SizeCase{"ChunkedOver", true, 9'999, 200, HttpResult::DataProcessingError},
                    SizeCase{"ChunkedAtCap", true, 10'000, 200, HttpResult::Success},
                    SizeCase{"ChunkedFarOver", true, 1'500, 200, HttpResult::DataProcessingError},
                    // A refusal stays a refusal even when its error page is too long.
                    SizeCase{"RefusalOver", false, 9'999, 404, HttpResult::ProtocolError},
                    SizeCase{"ChunkedRefusalOver", true, 9'999, 404, HttpResult::ProtocolError}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HttpClientTest, BinaryBodiesSurviveBothWays) {
    // 1 << 20 bytes is 1 MiB, far more than a single read would usually deliver, so the client has
    // to join many pieces in order.
    const std::string download = AllBytes(1 << 20, 11);
    server.http.Get("/file.bin", [&](const httplib::Request&, httplib::Response& response) {
        response.set_content(download, "application/octet-stream");
    });
    server.http.Post("/echo", [&](const httplib::Request& request, httplib::Response& response) {
        response.set_content(request.get_file_value("blob").content, "application/octet-stream");
    });
    server.Start();

    const auto get = HttpRequest::Get(server.Url("/file.bin"));
    const std::string upload = AllBytes(5'000, 13);
    const auto echo = HttpRequest::PostMultipart(server.Url("/echo"), {{"blob", upload}});
    // Both requests are sent before the first poll, so one client handles them side by side and
    // has to keep their data apart.
    client.Send(get);
    client.Send(echo);
    ASSERT_TRUE(PollUntil(client, [&] { return get->IsDone() && echo->IsDone(); }));

    ASSERT_EQ(get->Result(), HttpResult::Success) << get->Error();
    ASSERT_EQ(echo->Result(), HttpResult::Success) << echo->Error();
    // Compared inside EXPECT_TRUE so that a mismatch prints a short message instead of a megabyte
    // of binary data.
    EXPECT_TRUE(get->ResponseText() == download) << "download differs";
    EXPECT_TRUE(echo->ResponseText() == upload) << "echo differs";
}

TEST_F(HttpClientTest, PollReturnsAtOnceWhileTheServerIsSlow) {
    server.http.Get("/slow", [](const httplib::Request&, httplib::Response& response) {
        std::this_thread::sleep_for(400ms);
        response.set_content("late", "text/plain");
    });
    server.Start();

    const auto request = HttpRequest::Get(server.Url("/slow"));
    client.Send(request);
    std::chrono::steady_clock::duration longestPoll{};
    int pollsInProgress = 0;
    // The loop has its own deadline, so a request that never finishes ends the test with a failed
    // assertion instead of hanging it.
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!request->IsDone() && std::chrono::steady_clock::now() < deadline) {
        const auto before = std::chrono::steady_clock::now();
        client.Poll();
        // Only the call to Poll is timed; the pause below is left out.
        longestPoll = std::max(longestPoll, std::chrono::steady_clock::now() - before);
        // Counts the polls that returned while the request was still open.
        pollsInProgress += request->IsDone() ? 0 : 1;
        std::this_thread::sleep_for(1ms);
    }

    ASSERT_EQ(request->Result(), HttpResult::Success) << request->Error();
    EXPECT_EQ(request->ResponseText(), "late");
    // A Poll that waited for the server would take close to the handler's 400 ms.
    EXPECT_LT(longestPoll, 50ms);
    // With pauses of about 1 ms there is time for a few hundred polls during the 400 ms, so 50
    // leaves room for a slow machine.
    EXPECT_GT(pollsInProgress, 50);
}

} // namespace
