#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Morvane::Base {

// The campaign the server answers a code check with.
struct CampaignData {
    std::string name;
    std::string ios_url;
    std::string android_url;
    std::string brand;

    static void RegisterType();
};

// The code check's answer.
struct CampaignResponse {
    CampaignData campaign;

    // Reads the server's answer. Nothing when it is not a JSON object with a "campaign" object, or
    // when a member it knows holds something other than a text (null counts as empty text): such an
    // answer cannot drive a campaign. Members it does not know are ignored.
    static std::optional<CampaignResponse> Parse(const std::string& text);

    static void RegisterType();
};

// One analytics event; the server reads the members in this order.
struct AppLogEvent {
    std::string app_login_token;
    std::int32_t unit_id = 0;
    std::string log_object;
    std::int32_t log_object_id = 0;
    std::string log_event;
    std::string log_data;
    std::string app_timestamp;
    std::string app_lat;
    std::string app_lng;

    // Compact JSON, members in declaration order.
    std::string ToJson() const;

    static void RegisterType();
};

} // namespace Morvane::Base
