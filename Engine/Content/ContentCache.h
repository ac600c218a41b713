#pragma once

#include "Engine/Content/ResourceLocation.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace Engine {

// Downloaded content on disk. Content files live under <folder>/files and copies of network
// catalogs under <folder>/catalogs, each named by the SHA-256 (hex) of its address: no name that
// came from the network is ever used as a path. A content file counts only while its size and
// SHA-256 match its location; one that does not is removed when it is found.
class ContentCache {
public:
    explicit ContentCache(std::filesystem::path folder);

    std::filesystem::path FileFor(const std::string& url) const;
    // Whether the location's file is present and intact.
    bool Holds(const ResourceLocation& location);
    // The location's bytes, checked; nothing when the file is missing or did not match.
    std::optional<std::string> Read(const ResourceLocation& location);
    // Keeps bytes already checked against the location. Throws ContentError.
    void Store(const ResourceLocation& location, const std::string& bytes);

    // The last catalog text that parsed from this address, for loads while the network is down.
    void StoreCatalog(const std::string& url, const std::string& text);
    std::optional<std::string> ReadCatalog(const std::string& url) const;

private:
    void Write(const std::filesystem::path& file, const std::string& bytes) const;

    std::filesystem::path folder;
    // Cache file name -> the SHA-256 it matched when last read or written in this run, so that
    // asking whether a file is cached does not hash it every time.
    std::map<std::string, std::string> verified;
};

} // namespace Engine
