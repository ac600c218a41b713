#pragma once

#include <filesystem>
#include <string>

namespace Engine {

// An address the content catalog may read from: https to any host, http only to the loopback
// interface (127.0.0.0/8, ::1, localhost), or a local file (file:///path). Parsing refuses every
// other address with a ContentError that says why, so nothing else ever reaches the network.
class ContentUrl {
public:
    static ContentUrl Parse(const std::string& text);

    // The address of `reference`, read against this one the way RFC 3986 resolves a relative
    // reference. Only paths are taken (no scheme, host, query or fragment), so the result stays
    // on this address's scheme, host and port. Throws ContentError.
    ContentUrl Resolve(const std::string& reference) const;
    // This address read as a folder: a path that does not end in "/" gets one, the query goes.
    ContentUrl AsFolder() const;

    const std::string& Text() const { return text; }
    bool IsFile() const { return scheme == "file"; }
    // The local path of a file address.
    std::filesystem::path FilePath() const;

private:
    ContentUrl() = default;

    std::string scheme;
    std::string authority;
    std::string path;
    std::string query;
    std::string text;
};

} // namespace Engine
