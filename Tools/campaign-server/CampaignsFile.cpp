/*
 * Turns a JSON file into a map of campaigns keyed by code, stopping at the first fault. The text
 * is read whole, parsed, checked for its outer shape and then taken entry by entry. The checks
 * throw std::runtime_error with a message that starts with the file, so a caller gets either every
 * campaign or none.
 */
#include "Tools/campaign-server/CampaignsFile.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Tools {

namespace {

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw std::runtime_error(file.string() + ": cannot be read");
    }
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

std::string Member(const nlohmann::json& entry, const char* name, const std::string& where) {
    const auto found = entry.find(name);
    if (found == entry.end() || !found->is_string()) {
        throw std::runtime_error(where + "." + name + ": expected a string");
    }
    return found->get<std::string>();
}

} // namespace

std::map<std::string, Campaign, std::less<>> LoadCampaigns(const std::filesystem::path& file) {
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(ReadText(file));
    } catch (const nlohmann::json::parse_error& error) {
        throw std::runtime_error(file.string() + ": not valid JSON: " + error.what());
    }
    // The order matters: operator[] on this non-const value would add a null member for a missing
    // key, and on a non-object it may throw another exception type.
    if (!root.is_object() || !root.contains("campaigns") || !root["campaigns"].is_array()) {
        throw std::runtime_error(file.string() + ": expected an object with a \"campaigns\" array");
    }
    std::map<std::string, Campaign, std::less<>> campaigns;
    const nlohmann::json& entries = root["campaigns"];
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string where = file.string() + ": campaigns[" + std::to_string(i) + "]";
        const nlohmann::json& entry = entries[i];
        if (!entry.is_object()) {
            throw std::runtime_error(where + ": expected an object");
        }
        const std::string code = Member(entry, "code", where);
        if (code.empty()) {
            throw std::runtime_error(where + ".code: is empty");
        }
        // The fields are filled by position and are all strings, so a swapped pair would still
        // compile.
        Campaign campaign{Member(entry, "name", where), Member(entry, "ios_url", where),
                          Member(entry, "android_url", where), Member(entry, "brand", where)};
        // emplace keeps an existing key and reports false, so a repeated code fails the load.
        if (!campaigns.emplace(code, std::move(campaign)).second) {
            throw std::runtime_error(where + ".code: \"" + code + "\" is already used");
        }
    }
    return campaigns;
}

} // namespace Tools
