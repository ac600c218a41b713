#pragma once

#include <string>

namespace Engine {

// Makes any text safe to place between two slashes of a URL path: the unreserved characters
// (letters, digits, "-", ".", "_", "~") stay as they are, every other byte becomes %XX in upper case.
std::string PercentEncodePathSegment(const std::string& text);

} // namespace Engine
