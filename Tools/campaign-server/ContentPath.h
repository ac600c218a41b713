#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace Tools {

// Maps the raw (still percent-encoded) part of a content request after "/content/" to a regular
// file under `root`, which must be canonical. Segments are decoded one by one; pad segments (see
// IsPadSegment) are skipped; an empty, "." or ".." segment, one that decodes to a "/", "\" or NUL,
// a bad escape, a missing file, a folder, and any path whose symlinks resolve outside `root` give
// nothing.
std::optional<std::filesystem::path> ResolveContentPath(const std::filesystem::path& root,
                                                        std::string_view rawPath);

} // namespace Tools
