#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace Tools {

// One campaign as the campaigns file gives it. The two addresses are templates for FillAddress.
struct Campaign {
    std::string name;
    std::string iosUrl;
    std::string androidUrl;
    std::string brand;
};

// Reads a campaigns file: {"campaigns": [{"code", "name", "brand", "ios_url", "android_url"}, ...]},
// every member a string, codes non-empty and unique. Returns the campaigns by code. Throws
// std::runtime_error naming the file and the faulty entry.
std::map<std::string, Campaign, std::less<>> LoadCampaigns(const std::filesystem::path& file);

} // namespace Tools
