#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Tools {

// The app builds its catalog address from a campaign's android_url by removing every backslash and
// then inserting its version followed by "/" at this character position, a fixed place that does
// not depend on the address.
inline constexpr std::size_t VersionPosition = 58;

// The same rewrite as the app: backslashes removed, then version + "/" inserted at VersionPosition
// (an address of exactly that length gets them at its end). Throws std::invalid_argument when the
// cleaned address is shorter, where the app itself fails.
std::string InsertVersion(std::string url, std::string version);

// Fills an address template from the campaigns file: every "{host}" becomes hostPort, and one
// "{pad}" path segment becomes as many "_" as needed for the "/" after it to be the last character
// before VersionPosition, so that the app's version lands as a folder of its own. Backslashes are
// left in place and not counted, as the app removes them before counting. A template without
// "{pad}" is only host-filled. Throws std::invalid_argument when "{pad}" appears more than once, is
// not a whole path segment, or when what precedes it leaves no room for at least one "_".
std::string FillAddress(std::string_view address, std::string_view hostPort);

// True for a path segment that FillAddress produced from "{pad}": one or more "_" and nothing else.
bool IsPadSegment(std::string_view segment);

} // namespace Tools
