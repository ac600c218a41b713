#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Tools {

// Decodes %XX escapes of a URL path segment. A "+" stays a "+" (only query strings and forms use
// it for a space). Returns nothing when a "%" is not followed by two hexadecimal digits.
std::optional<std::string> PercentDecode(std::string_view text);

} // namespace Tools
