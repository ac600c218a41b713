/*
 * Checks what the HTTP client and its requests refuse, and how a transfer ends when it is cut
 * short. Requests are shared objects: the caller sets them up, hands them to Send and polls the
 * client until they are done. Once sent or aborted, a request cannot be changed or sent again. The
 * lifetime tests use handlers that hang on the server, so that an abort or a destroyed client
 * meets a transfer in progress.
 */
#include "Engine/Net/HttpClient.h"
#include "HttpServerFixture.h"
#include "SelfSignedCertificate.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

using Engine::HttpRequest;
using Engine::HttpResult;

using namespace std::chrono_literals;

TEST(HttpClientTlsTest, CertificateNoAuthoritySignedIsRefused) {
    SelfSignedCertificate certificate;
    TestServer server(
        std::make_unique<httplib::SSLServer>(certificate.certificate.get(), certificate.key.get()));
    std::atomic<bool> served{false};
    // The flag is raised only if the request gets as far as the handler. The connection has to
    // fail during the TLS handshake, before the access code and the Authorization header are sent.
    server.http.Post("/api/campaign/X", [&](const httplib::Request&, httplib::Response&) { served = true; });
    server.Start();

    Engine::HttpClient client;
    const auto request =
        HttpRequest::PostMultipart(server.Url("/api/campaign/X", "https"), {{"access_code", "1"}});
    request->SetRequestHeader("Authorization", "bearer secret");
    client.Send(request);
    ASSERT_TRUE(PollUntilDone(client, *request));

    EXPECT_EQ(request->Result(), HttpResult::ConnectionError);
    EXPECT_NE(request->Error(), "");
    EXPECT_FALSE(served);
}

class HttpSchemeTest : public testing::TestWithParam<const char*> {};

TEST_P(HttpSchemeTest, OnlyHttpAndHttpsAreSpoken) {
    Engine::HttpClient client;
    // Neither building nor sending such a request throws, even for text that is no URL; the
    // refusal shows up as its result.
    const auto request = HttpRequest::Get(GetParam());
    client.Send(request);
    ASSERT_TRUE(PollUntilDone(client, *request));

    EXPECT_EQ(request->Result(), HttpResult::ConnectionError);
    // A client that did read the local file would have its contents here.
    EXPECT_EQ(request->ResponseText(), "");
}

INSTANTIATE_TEST_SUITE_P(Schemes, HttpSchemeTest,
                         testing::Values("file:///etc/hostname", "ftp://127.0.0.1:1/", "dict://127.0.0.1:1/x",
                                         "gopher://127.0.0.1:1/", "not a url"));

TEST(HttpRequestTest, HeadersThatCouldSmuggleLinesAreRefused) {
    const auto request = HttpRequest::Get("http://127.0.0.1/");
    for (const auto& [name, value] :
         std::vector<std::pair<std::string, std::string>>{{"X-Token", "a\r\nX-Evil: 1"},
                                                          {"X-Token", "a\nb"},
                                                          {"X-Token", std::string("a\0b", 3)},
                                                          {"", "v"},
                                                          {"Bad Name", "v"},
                                                          {"Name:", "v"},
                                                          {"X\r\nEvil", "v"}}) {
        EXPECT_THROW(request->SetRequestHeader(name, value), std::invalid_argument) << name;
    }
    EXPECT_NO_THROW(request->SetRequestHeader("Authorization", "bearer abc.DEF-123_~+/="));
}

TEST(HttpRequestTest, RequestIsFixedOnceSent) {
    Engine::HttpClient client;
    EXPECT_THROW(client.Send(nullptr), std::invalid_argument);
    EXPECT_THROW(HttpRequest::Get("http://127.0.0.1/")->SetTimeout(0ms), std::invalid_argument);
    EXPECT_THROW(HttpRequest::Get("http://127.0.0.1/")->SetConnectTimeout(-1ms), std::invalid_argument);

    // Nothing polls this client, so only the state after Send matters and not how the connection
    // turns out.
    const auto request = HttpRequest::Get("http://127.0.0.1:1/");
    client.Send(request);
    EXPECT_THROW(client.Send(request), std::logic_error);
    EXPECT_THROW(request->SetRequestHeader("Accept", "x"), std::logic_error);
    EXPECT_THROW(request->SetTimeout(1s), std::logic_error);
    EXPECT_THROW(request->SetMaxResponseBytes(1), std::logic_error);

    const auto aborted = HttpRequest::Get("http://127.0.0.1:1/");
    // Aborting also uses up a request that was never sent.
    aborted->Abort();
    EXPECT_THROW(client.Send(aborted), std::logic_error);
}

using HttpLifetimeTest = HttpServerFixture;

TEST_F(HttpLifetimeTest, AbortEndsTheTransferAtOnce) {
    std::atomic<bool> arrived{false};
    server.http.Get("/hang", [&](const httplib::Request&, httplib::Response& response) {
        arrived = true;
        HangUntilReleased();
        response.set_content("too late", "text/plain");
    });
    server.Start();

    const auto request = HttpRequest::Get(server.Url("/hang"));
    client.Send(request);
    // Waits until the handler is running, so that Abort hits a transfer in progress and not one
    // still connecting.
    ASSERT_TRUE(PollUntil(client, [&] { return arrived.load(); }));
    request->Abort();

    // No Poll comes between Abort and these checks, so Abort itself has to finish the request.
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Result(), HttpResult::ConnectionError);
    EXPECT_EQ(request->Error(), "Request aborted");
    // Lets the handler write its answer, then polls for about 50 ms so that a late response could
    // arrive. It must not overwrite the aborted result.
    released = true;
    for (int i = 0; i < 50; ++i) {
        client.Poll();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(request->Result(), HttpResult::ConnectionError);
    EXPECT_EQ(request->ResponseText(), "");
}

TEST_F(HttpLifetimeTest, DestroyingTheClientAbortsWhatIsUnfinished) {
    std::atomic<int> arrived{0};
    server.http.Post("/hang", [&](const httplib::Request&, httplib::Response&) {
        ++arrived;
        HangUntilReleased();
    });
    server.Start();

    // Uses a client of its own because the test has to destroy it while both requests are still
    // waiting for an answer.
    auto own = std::make_unique<Engine::HttpClient>();
    const auto multipart = HttpRequest::PostMultipart(server.Url("/hang"), {{"a", "1"}});
    const auto form = HttpRequest::PostForm(server.Url("/hang"), {{"b", "2"}});
    own->Send(multipart);
    own->Send(form);
    ASSERT_TRUE(PollUntil(*own, [&] { return arrived == 2; }));
    own.reset();

    // The requests outlive their client, so its destructor has to complete them; otherwise a
    // caller waiting on IsDone() would wait for ever.
    for (const auto& request : {multipart, form}) {
        EXPECT_TRUE(request->IsDone());
        EXPECT_EQ(request->Result(), HttpResult::ConnectionError);
        EXPECT_EQ(request->Error(), "Request aborted");
    }
}

TEST_F(HttpLifetimeTest, ClientCarriesOnWhenTheCallerLetsGo) {
    std::atomic<bool> arrived{false};
    server.http.Get("/ok", [&](const httplib::Request&, httplib::Response& response) {
        arrived = true;
        response.set_content("fine", "text/plain");
    });
    server.Start();

    auto request = HttpRequest::Get(server.Url("/ok"));
    const std::weak_ptr<HttpRequest> watch = request;
    // Gives away the only strong reference, so the client has to keep the request alive until it
    // completes and let go of it afterwards.
    client.Send(std::move(request));
    ASSERT_TRUE(PollUntil(client, [&] { return watch.expired(); }));
    // Expiry alone would also happen if the client dropped the request unsent; the flag shows that
    // it reached the server.
    EXPECT_TRUE(arrived);
}

} // namespace
