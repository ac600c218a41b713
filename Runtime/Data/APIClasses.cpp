/*
 * Converts between the campaign server's JSON and plain records. CampaignResponse::Parse reads an
 * answer without throwing on malformed text and returns either a complete record or nothing, using
 * ReadText for each member. AppLogEvent::ToJson goes the other way and writes one event. The
 * RegisterType methods list the record fields by name for the engine's type registry.
 */
#include "Runtime/Data/APIClasses.h"

#include "Engine/Core/TypeBuilder.h"

#include <nlohmann/json.hpp>

namespace Morvane::Base {

namespace {
// A known member that is present must be a text; null is read as never set.
bool ReadText(const nlohmann::json& object, const char* name, std::string& out) {
    const auto member = object.find(name);
    // `out` is left as it was, so a missing member keeps the empty text of a fresh CampaignData.
    if (member == object.end() || member->is_null()) {
        return true;
    }
    if (!member->is_string()) {
        return false;
    }
    out = member->get<std::string>();
    return true;
}
} // namespace

void CampaignData::RegisterType() {
    Engine::TypeRegistry::Instance()
        .RegisterRecord<CampaignData>("CampaignData")
        .Field("name", &CampaignData::name)
        .Field("ios_url", &CampaignData::ios_url)
        .Field("android_url", &CampaignData::android_url)
        .Field("brand", &CampaignData::brand);
}

std::optional<CampaignResponse> CampaignResponse::Parse(const std::string& text) {
    // With exceptions switched off, malformed text gives a discarded value, which is not an object
    // and so fails the next test.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (!root.is_object()) {
        return std::nullopt;
    }
    const auto campaign = root.find("campaign");
    if (campaign == root.end() || !campaign->is_object()) {
        return std::nullopt;
    }
    CampaignResponse response;
    CampaignData& data = response.campaign;
    // The first member of a wrong type ends the chain, and the partly filled response is dropped
    // with it.
    if (!ReadText(*campaign, "name", data.name) || !ReadText(*campaign, "ios_url", data.ios_url) ||
        !ReadText(*campaign, "android_url", data.android_url) || !ReadText(*campaign, "brand", data.brand)) {
        return std::nullopt;
    }
    return response;
}

void CampaignResponse::RegisterType() {
    Engine::TypeRegistry::Instance()
        .RegisterRecord<CampaignResponse>("CampaignResponse")
        .Field("campaign", &CampaignResponse::campaign);
}

std::string AppLogEvent::ToJson() const {
    // The ordered variant keeps members in the order they are assigned. The plain json type sorts
    // by key and would put app_lat first, ahead of app_login_token, so the order of these
    // assignments matters.
    nlohmann::ordered_json json;
    json["app_login_token"] = app_login_token;
    json["unit_id"] = unit_id;
    json["log_object"] = log_object;
    json["log_object_id"] = log_object_id;
    json["log_event"] = log_event;
    json["log_data"] = log_data;
    json["app_timestamp"] = app_timestamp;
    json["app_lat"] = app_lat;
    json["app_lng"] = app_lng;
    // A text passed in by a scene binding may hold bytes that are not UTF-8; the event still goes out.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void AppLogEvent::RegisterType() {
    Engine::TypeRegistry::Instance()
        .RegisterRecord<AppLogEvent>("AppLogEvent")
        .Field("app_login_token", &AppLogEvent::app_login_token)
        .Field("unit_id", &AppLogEvent::unit_id)
        .Field("log_object", &AppLogEvent::log_object)
        .Field("log_object_id", &AppLogEvent::log_object_id)
        .Field("log_event", &AppLogEvent::log_event)
        .Field("log_data", &AppLogEvent::log_data)
        .Field("app_timestamp", &AppLogEvent::app_timestamp)
        .Field("app_lat", &AppLogEvent::app_lat)
        .Field("app_lng", &AppLogEvent::app_lng);
}

} // namespace Morvane::Base
