#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

enum class ContentType { Template, Texture };

inline const char* ContentTypeName(ContentType type) {
    return type == ContentType::Template ? "template" : "texture";
}

// Where the content of one key lives, as a loaded catalog describes it.
struct ResourceLocation {
    std::string key;
    ContentType type = ContentType::Template;
    // Absolute address of the file, resolved against the catalog's own address.
    std::string url;
    // Exact size and SHA-256 (lower-case hex) of the file.
    std::int64_t size = 0;
    std::string sha256;
    // Keys whose content is downloaded and loaded along with this one.
    std::vector<std::string> dependencies;
};

} // namespace Engine
