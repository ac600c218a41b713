#include "Engine/Settings/PlayerSettings.h"
#include "Tests/Engine/Net/TestServer.h"
#include "Tests/Runtime/Data/CampaignWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace Morvane::Testing {
namespace {

// 58 characters: the version folder goes at its very end. The port is closed, so the catalog load
// fails, as it may: only the content load would notice.
const std::string address58 = "http://127.0.0.1:1/" + std::string(39, 'x');

std::string Campaign(const std::string& androidUrl) {
    return R"({"campaign":{"name":"Odd","ios_url":"","android_url":")" + androidUrl +
           R"(","brand":"Brand"}})";
}

struct AnswerCase {
    const char* label;
    std::string body;
    bool huge;                   // announces a body far larger than the client takes
    std::string expectedLastUrl; // empty: the answer must be refused
};

// A campaign server that accepts every code with a canned answer.
class AnswerTest : public CampaignWorld, public testing::WithParamInterface<AnswerCase> {
protected:
    AnswerTest() {
        const AnswerCase& c = GetParam();
        // One request per connection, so that stopping does not wait for an idle one.
        canned.http.set_keep_alive_max_count(1);
        canned.http.Post(R"(/api/campaign/.*)", [&c](const httplib::Request&, httplib::Response& response) {
            if (!c.huge) {
                response.set_content(c.body, "application/json");
                return;
            }
            response.set_content_provider(200'000'000, "application/json",
                                          [](std::size_t, std::size_t length, httplib::DataSink& sink) {
                                              static const std::string chunk(65536, ' ');
                                              return sink.write(chunk.data(), std::min(length, chunk.size()));
                                          });
        });
        canned.Start();
        WriteConfig(canned.Url(""), "http://127.0.0.1:1");
    }

    TestServer canned;
};

TEST_P(AnswerTest, OnlyAnAnswerThatCanBecomeContentIsAccepted) {
    const AnswerCase& c = GetParam();
    Engine::PlayerSettings::SetString("LastCode", "OLD");
    LoadClient(R"({"currentCampaignName": "Before"})");

    Client().CheckQRCode("ODD-1");
    ASSERT_TRUE(AwaitCheckOutcome());
    StepFrames(3);

    if (c.expectedLastUrl.empty()) {
        EXPECT_EQ(failures, 1);
        EXPECT_EQ(successes, 0);
        EXPECT_EQ(LogLines(Engine::LogLevel::Error).size(), 1u);
        EXPECT_EQ(Stored("LastCode"), "OLD");
        EXPECT_EQ(Stored("LastURL"), "<absent>");
        EXPECT_EQ(Client().currentCampaignName, "Before");
        EXPECT_FALSE(HasLog("Try unload Textures"));
    } else {
        EXPECT_EQ(successes, 1);
        EXPECT_EQ(failures, 0);
        EXPECT_EQ(Stored("LastCode"), "ODD-1");
        EXPECT_EQ(Stored("LastURL"), c.expectedLastUrl);
        EXPECT_EQ(Client().currentCampaignName, "Odd");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, AnswerTest,
    testing::Values(AnswerCase{"NotJson", "campaign accepted", false, ""},
                    AnswerCase{"NoCampaign", R"({"other":{}})", false, ""},
                    AnswerCase{"NullCampaign", R"({"campaign":null})", false, ""},
                    AnswerCase{"TextOfTheWrongKind",
                               R"({"campaign":{"name":7,"android_url":")" + address58 + "\"}}", false, ""},
                    AnswerCase{"AddressTooShort", Campaign(address58.substr(1)), false, ""},
                    AnswerCase{"BodyTooLarge", "", true, ""},
                    AnswerCase{"AddressOfExactly58", Campaign(address58), false, address58 + "1.4.2/"},
                    // Backslashes do not count towards the place of the version.
                    AnswerCase{"AddressWithBackslashes",
                               Campaign("http:\\\\\\\\//127.0.0.1:1/" + std::string(38, 'x') + "\\\\x"),
                               false, address58 + "1.4.2/"}),
    [](const testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.label); });

} // namespace
} // namespace Morvane::Testing
