#pragma once

#include "Engine/Net/HttpClient.h"
#include "PollUntilDone.h"
#include "TestServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

// A client and a loopback server for one test. Handlers that hang hold their answer back until the
// test ends, so no test waits on a server thread longer than it has to.
class HttpServerFixture : public testing::Test {
protected:
    void TearDown() override { released = true; }

    void HangUntilReleased() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!released && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    std::atomic<bool> released{false};
    TestServer server;
    Engine::HttpClient client;
};
