#include "Engine/Settings/PlayerSettings.h"
#include "Tests/Engine/Net/RawCaptureServer.h"
#include "Tests/Runtime/Data/CampaignWorld.h"
#include "Tools/campaign-server/PercentDecode.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace Morvane::Testing {
namespace {

using Engine::PlayerSettings;

// Header order and exact bytes on the wire, which a parsing server does not keep.
class WireFormatTest : public CampaignWorld {
protected:
    // Points the live root at the capture server, runs `send`, steps frames until `done` or for about
    // a second, and gives the request's bytes.
    std::string Capture(const std::function<void()>& send, const std::function<bool()>& done) {
        WriteConfig(raw.Url(""), "http://127.0.0.1:1");
        LoadClient();
        send();
        for (int i = 0; i < 400 && !done(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            StepFrames(1);
        }
        return raw.Captured();
    }

    static std::size_t Find(const std::string& bytes, const std::string& part) {
        const std::size_t at = bytes.find(part);
        EXPECT_NE(at, std::string::npos) << "missing: " << part << "\nin:\n" << bytes;
        return at;
    }

    RawCaptureServer raw;
};

TEST_F(WireFormatTest, CodeCheckSendsOneSegmentHeadersInOrderAndTheAccessCodeField) {
    const std::string bytes =
        Capture([&] { Client().CheckQRCode("Spring Fair/2-._~"); }, [&] { return failures > 0; });

    EXPECT_EQ(bytes.rfind("POST /api/campaign/Spring%20Fair%2F2-._~ HTTP/1.1\r\n", 0), 0u) << bytes;
    const std::size_t accept = Find(bytes, "\r\nAccept: application/x.qzv.v1+json\r\n");
    const std::size_t authorization = Find(bytes, "\r\nAuthorization: bearer \r\n");
    EXPECT_LT(accept, authorization);
    Find(bytes, "Content-Type: multipart/form-data; boundary=");
    Find(bytes, "Content-Disposition: form-data; name=\"access_code\"\r\n\r\n" +
                    std::string(serverAccessCode) + "\r\n");
    // The capture server answers "ok", which is no campaign.
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(successes, 0);
}

TEST_F(WireFormatTest, AnalyticsPostGoesToTheDoubleSlashWithTheWrappedEvent) {
    PlayerSettings::SetString("appDeviceToken", "tok-1");
    GetDevice().SetLocalTime(std::chrono::system_clock::time_point{});
    // Nothing tells when the post is over: its answer is only looked at on failure.
    const std::string bytes =
        Capture([&] { Client().LogAnaltyicsEvent("Obj", 2, "Evt", "more"); }, [] { return false; });

    EXPECT_EQ(bytes.rfind("POST /api/campaign//app/log HTTP/1.1\r\n", 0), 0u) << bytes;
    const std::size_t accept = Find(bytes, "\r\nAccept: application/x.qzv.v1+json\r\n");
    const std::size_t authorization = Find(bytes, "\r\nAuthorization: bearer tok-1\r\n");
    EXPECT_LT(accept, authorization);
    Find(bytes, "Content-Type: application/x-www-form-urlencoded\r\n");

    const std::size_t body = bytes.find("\r\n\r\n");
    ASSERT_NE(body, std::string::npos);
    const std::string form = bytes.substr(body + 4);
    ASSERT_EQ(form.rfind("data=", 0), 0u) << form;
    const auto data = Tools::PercentDecode(form.substr(5));
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(data->rfind(R"({"data":{"app_login_token":"","unit_id":1,"log_object":"Obj","log_object_id":2,)"
                          R"("log_event":"Evt","log_data":"more - Android","app_timestamp":")",
                          0),
              0u)
        << *data;
    EXPECT_EQ(data->substr(data->size() - 29), R"(","app_lat":"","app_lng":""}})") << *data;
}

} // namespace
} // namespace Morvane::Testing
