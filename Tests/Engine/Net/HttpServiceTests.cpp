/*
 * Runs the HTTP service inside a test world against a loopback server with one quick route and one
 * that hangs. Send() starts a request through the service's client and hands back the shared
 * request, which the tests then watch while they step frames or end the run.
 */
#include "Engine/Net/HttpService.h"
#include "TestServer.h"
#include "Tests/Fixtures/TestWorld.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using Engine::HttpRequest;
using Engine::HttpResult;
using namespace std::chrono_literals;

class HttpServiceTest : public Morvane::Testing::TestWorld {
protected:
    HttpServiceTest() {
        server.http.Get("/hello", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("hi", "text/plain");
        });
        server.http.Get("/hang", [this](const httplib::Request&, httplib::Response& response) {
            // Holds the answer until the destructor sets the flag, so a transfer on this route
            // cannot succeed during a test.
            while (!released) {
                std::this_thread::sleep_for(1ms);
            }
            response.set_content("late", "text/plain");
        });
        server.http.set_keep_alive_max_count(1);
        server.Start();
    }
    // Runs before the members are destroyed: a hanging handler has to leave its loop before the
    // server's destructor can join its thread.
    ~HttpServiceTest() override { released = true; }

    std::shared_ptr<HttpRequest> Send(const std::string& path) {
        auto request = HttpRequest::Get(server.Url(path));
        Engine::HttpService::Current().Client().Send(request);
        return request;
    }

    // Declared before the server and so destroyed after it, since handlers read it until the
    // server has stopped.
    std::atomic<bool> released{false};
    TestServer server;
};

TEST_F(HttpServiceTest, TransfersMoveOnlyAsFramesRun) {
    const auto request = Send("/hello");
    std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(request->IsDone()) << "nothing but the frame loop moves a transfer on";
    ASSERT_TRUE(StepUntil(
        [&] {
            std::this_thread::sleep_for(2ms);
            return request->IsDone();
        },
        1000));
    EXPECT_EQ(request->Result(), HttpResult::Success);
    EXPECT_EQ(request->ResponseText(), "hi");
}

TEST_F(HttpServiceTest, TransfersStillRunningEndAsConnectionErrorsWithTheRun) {
    const auto request = Send("/hang");
    StepFrames(5);
    ASSERT_FALSE(request->IsDone());
    // The handler is still hanging here, so the result must come from ending the run.
    Restart();
    EXPECT_EQ(request->Result(), HttpResult::ConnectionError);
}

} // namespace
