/*
 * Checks the analytics events the client posts: that none leaves without a device token, what the
 * form data and headers contain, and what a failed post logs. Tests store tokens in the player
 * settings, load the client, send an event and step frames until the test server or the log shows
 * the outcome. The clock and time zone are pinned so that the posted text can be compared exactly.
 */
#include "Engine/Settings/PlayerSettings.h"
#include "Tests/Runtime/Data/CampaignWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>
#include <thread>

namespace Morvane::Testing {
namespace {

using Engine::PlayerSettings;
using namespace std::chrono;

// 13:04:09 UTC, one hour ahead in the device's zone: the stamp must be local time.
constexpr auto pinnedTime = sys_days{year{2024} / 3 / 5} + hours{13} + minutes{4} + seconds{9};

class AnalyticsTest : public CampaignWorld {
protected:
    AnalyticsTest() {
        // POSIX zone strings count hours west of UTC, so -1 means one hour ahead and 13:04:09 UTC
        // is stamped 14:04:09. The variable belongs to the whole process, and tzset makes the C
        // library read it again.
        setenv("TZ", "CET-1", 1);
        tzset();
        GetDevice().SetLocalTime(pinnedTime);
    }

    // Leaves a post that must not come the time it would need, so that its absence means something.
    void Settle() {
        // At least 80 ms of real time in all. The sleeps let network work proceed, and the frames
        // between them let the engine act on its results.
        for (int i = 0; i < 40; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            StepFrames(1);
        }
    }
};

TEST_F(AnalyticsTest, NothingIsSentOrLoggedWithoutADeviceToken) {
    // A login token alone must not be enough to send anything.
    PlayerSettings::SetString("appLoginToken", "login-7");
    LoadClient();

    Client().AppStart();
    Client().AppQuit();
    Client().QRScan(true);
    Client().LogAnaltyicsEvent("Object", 3, "Event", "data");
    Settle();

    EXPECT_TRUE(Server().AnalyticsPosts().empty());
    EXPECT_TRUE(LogLines(Engine::LogLevel::Error).empty());
    EXPECT_TRUE(LogLines(Engine::LogLevel::Warning).empty());
}

// One event and the exact text it must post. The label becomes part of the test's name, so it may
// hold only letters, digits and underscores and must be unique.
struct EventCase {
    const char* label;
    std::function<void(Base::APIDataManager&)> send;
    const char* expectedData; // the form field, exactly
};

class AnalyticsEventTest : public AnalyticsTest, public testing::WithParamInterface<EventCase> {};

TEST_P(AnalyticsEventTest, PostsTheWrappedEventWithTheTokens) {
    PlayerSettings::SetString("appDeviceToken", "tok-1");
    PlayerSettings::SetString("appLoginToken", "login-7");
    LoadClient();

    GetParam().send(Client());
    // Waits for the first post only; the size check below then catches a second one that has
    // already arrived and guards the access to the first element.
    ASSERT_TRUE(Await([&] { return !Server().AnalyticsPosts().empty(); }));

    const auto posts = Server().AnalyticsPosts();
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].data, GetParam().expectedData);
    EXPECT_EQ(posts[0].status, 200);
    const Tools::RecordedHeaders expectedHeaders = {{"Accept", "application/x.qzv.v1+json"},
                                                    {"Authorization", "bearer tok-1"}};
    // Looks for each expected name and value pair among the recorded headers, so additional
    // headers do not fail the test.
    for (const auto& header : expectedHeaders) {
        EXPECT_NE(std::find(posts[0].headers.begin(), posts[0].headers.end(), header), posts[0].headers.end())
            << header.first;
    }
}

// The data is compared character by character, so field order and spacing count too. The platform
// is appended to the event's own text: "Successful" becomes "Successful - Android", and an empty
// text leaves " - Android". Adjacent raw strings join into one.
INSTANTIATE_TEST_SUITE_P(
    Events, AnalyticsEventTest,
    testing::Values(
        EventCase{
            "AppStart", [](Base::APIDataManager& c) { c.AppStart(); },
            R"({"data":{"app_login_token":"login-7","unit_id":1,"log_object":"App Start","log_object_id":1,)"
            R"("log_event":"App Start","log_data":" - Android","app_timestamp":"2024-03-05 14:04:09",)"
            R"("app_lat":"","app_lng":""}})"},
        EventCase{"AppQuit", [](Base::APIDataManager& c) { c.AppQuit(); },
                  R"({"data":{"app_login_token":"login-7","unit_id":1,"log_object":"App Quitting",)"
                  R"("log_object_id":100,"log_event":"App Quitting","log_data":" - Android",)"
                  R"("app_timestamp":"2024-03-05 14:04:09","app_lat":"","app_lng":""}})"},
        EventCase{
            "ScanWorked", [](Base::APIDataManager& c) { c.QRScan(true); },
            R"({"data":{"app_login_token":"login-7","unit_id":1,"log_object":"QR Scan","log_object_id":0,)"
            R"("log_event":"QR Scan","log_data":"Successful - Android","app_timestamp":"2024-03-05 14:04:09",)"
            R"("app_lat":"","app_lng":""}})"},
        EventCase{
            "ScanFailed", [](Base::APIDataManager& c) { c.QRScan(false); },
            R"({"data":{"app_login_token":"login-7","unit_id":1,"log_object":"QR Scan","log_object_id":0,)"
            R"("log_event":"QR Scan","log_data":"Failed - Android","app_timestamp":"2024-03-05 14:04:09",)"
            R"("app_lat":"","app_lng":""}})"},
        // Texts are JSON-escaped, never spliced in raw.
        EventCase{
            "QuotedTexts", [](Base::APIDataManager& c) { c.LogAnaltyicsEvent("a\"b", -5, "e\\v", "x&y=z"); },
            R"({"data":{"app_login_token":"login-7","unit_id":1,"log_object":"a\"b","log_object_id":-5,)"
            R"("log_event":"e\\v","log_data":"x&y=z - Android","app_timestamp":"2024-03-05 14:04:09",)"
            R"("app_lat":"","app_lng":""}})"}),
    [](const testing::TestParamInfo<EventCase>& info) { return std::string(info.param.label); });

TEST_F(AnalyticsTest, FailedPostLogsTheAnswerAndTheErrorButNoToken) {
    PlayerSettings::SetString("appDeviceToken", "tok-secret-4711");
    LoadClient();
    // Stopped only after the client has loaded, so that the post is what fails.
    StopServer();

    Client().AppStart();
    ASSERT_TRUE(Await([&] { return LogLines(Engine::LogLevel::Error).size() >= 2; }));
    // The wait above ends at two errors; the extra frames give a third one time to appear before
    // the exact count is checked.
    Settle();

    const auto errors = LogLines(Engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], ""); // nothing answered
    EXPECT_FALSE(errors[1].empty());
    // Searches messages of every level. The token's value is distinctive, so a match could hardly
    // come from other text.
    EXPECT_FALSE(HasLogContaining("tok-secret-4711"));
}

} // namespace
} // namespace Morvane::Testing
