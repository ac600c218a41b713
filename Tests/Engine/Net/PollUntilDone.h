/*
 * Drives an HttpClient from a test by calling Poll() in a loop, and reports a timeout as a gtest
 * failure with a message instead of hanging.
 */
#pragma once

#include "Engine/Net/HttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

// Polls the way the frame loop does, a millisecond apart, until the condition holds or time runs out.
inline testing::AssertionResult PollUntil(Engine::HttpClient& client, const std::function<bool()>& condition,
                                          std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // The condition is tested before the deadline and before the first Poll(), so one that already
    // holds succeeds even with a limit of zero.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return testing::AssertionFailure() << "gave up after " << limit.count() << " ms";
        }
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return testing::AssertionSuccess();
}

// The request is captured by reference and must outlive the call.
inline testing::AssertionResult PollUntilDone(Engine::HttpClient& client, const Engine::HttpRequest& request,
                                              std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    return PollUntil(
        client, [&] { return request.IsDone(); }, limit);
}
