/*
 * Maps a request path to a file in two stages. The text is first split and checked segment by
 * segment while a candidate path grows from the root, then the file system resolves that candidate
 * and the result is compared with the root again. The second check is needed because a symlink can
 * lead elsewhere although every segment looks harmless.
 */
#include "Tools/campaign-server/ContentPath.h"

#include "Tools/campaign-server/CatalogAddress.h"
#include "Tools/campaign-server/PercentDecode.h"

#include <algorithm>
#include <system_error>

namespace Tools {

namespace {

// Compares whole path components, so "/srv/content2" is not under "/srv/content"; the root itself
// does not count either.
bool IsUnder(const std::filesystem::path& root, const std::filesystem::path& candidate) {
    const auto [rootEnd, candidateAt] =
        std::mismatch(root.begin(), root.end(), candidate.begin(), candidate.end());
    return rootEnd == root.end() && candidateAt != candidate.end();
}

} // namespace

std::optional<std::filesystem::path> ResolveContentPath(const std::filesystem::path& root,
                                                        std::string_view rawPath) {
    std::filesystem::path candidate = root;
    bool anySegment = false;
    std::size_t from = 0;
    // The "<=" gives "a/" a last, empty segment, which is refused.
    while (from <= rawPath.size()) {
        const std::size_t slash = std::min(rawPath.find('/', from), rawPath.size());
        const std::optional<std::string> segment = PercentDecode(rawPath.substr(from, slash - from));
        from = slash + 1;
        if (!segment || segment->empty() || *segment == "." || *segment == ".." ||
            segment->find_first_of(std::string_view("/\\\0", 3)) != std::string::npos) {
            return std::nullopt;
        }
        if (IsPadSegment(*segment)) {
            continue;
        }
        candidate /= *segment;
        anySegment = true;
    }
    if (!anySegment) {
        return std::nullopt;
    }
    std::error_code error;
    const std::filesystem::path resolved = std::filesystem::canonical(candidate, error);
    if (error || !IsUnder(root, resolved) || !std::filesystem::is_regular_file(resolved, error)) {
        return std::nullopt;
    }
    return resolved;
}

} // namespace Tools
