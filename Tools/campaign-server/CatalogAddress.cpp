/*
 * Builds addresses in which a version inserted at a fixed character position becomes a folder of
 * its own. FillAddress puts in the host first and then sizes the pad, because the length of the
 * host decides how much padding is left to add. InsertVersion performs the insertion on a filled
 * address, and IsPadSegment recognises the padding when it comes back in a request path.
 */
#include "Tools/campaign-server/CatalogAddress.h"

#include <algorithm>
#include <stdexcept>

namespace Tools {

namespace {

constexpr std::string_view HostPlaceholder = "{host}";
constexpr std::string_view PadPlaceholder = "{pad}";

std::string ReplaceAll(std::string_view text, std::string_view placeholder, std::string_view value) {
    std::string result;
    std::size_t from = 0;
    for (std::size_t at = text.find(placeholder); at != std::string_view::npos;
         at = text.find(placeholder, from)) {
        result.append(text.substr(from, at - from));
        result.append(value);
        // The search resumes after the placeholder in the source text, so a value that itself
        // contains the placeholder is not expanded again.
        from = at + placeholder.size();
    }
    result.append(text.substr(from));
    return result;
}

} // namespace

std::string InsertVersion(std::string url, std::string version) {
    std::erase(url, '\\');
    if (url.size() < VersionPosition) {
        throw std::invalid_argument("catalog address \"" + url + "\" is shorter than " +
                                    std::to_string(VersionPosition) + " characters");
    }
    url.insert(VersionPosition, version + "/");
    return url;
}

std::string FillAddress(std::string_view address, std::string_view hostPort) {
    const std::string filled = ReplaceAll(address, HostPlaceholder, hostPort);
    const std::size_t pad = filled.find(PadPlaceholder);
    if (pad == std::string::npos) {
        return filled;
    }
    const std::size_t afterPad = pad + PadPlaceholder.size();
    if (filled.find(PadPlaceholder, afterPad) != std::string::npos) {
        throw std::invalid_argument("address \"" + filled + "\" holds more than one {pad}");
    }
    if (pad == 0 || filled[pad - 1] != '/' || afterPad >= filled.size() || filled[afterPad] != '/') {
        throw std::invalid_argument("address \"" + filled + "\": {pad} must be a whole path segment");
    }
    // Counts only what will still be there once the backslashes are removed, while pad itself
    // stays an index into the unstripped text.
    const auto before = static_cast<std::size_t>(std::count_if(
        filled.begin(), filled.begin() + static_cast<std::ptrdiff_t>(pad), [](char c) { return c != '\\'; }));
    // The "/" after the pad must be the character at VersionPosition - 1, with at least one "_".
    if (before >= VersionPosition - 1) {
        throw std::invalid_argument("address \"" + filled + "\": the " + std::to_string(before) +
                                    " characters before {pad} leave no room for it before character " +
                                    std::to_string(VersionPosition));
    }
    // With 40 counted characters before the pad this gives 58 - 1 - 40 = 17 underscores at
    // positions 40 to 56, the "/" at 57 and the version at 58.
    const std::size_t padLength = VersionPosition - 1 - before;
    return filled.substr(0, pad) + std::string(padLength, '_') + filled.substr(afterPad);
}

bool IsPadSegment(std::string_view segment) {
    return !segment.empty() && segment.find_first_not_of('_') == std::string_view::npos;
}

} // namespace Tools
