#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

// A content catalog refusal or failure: a refused address, a bad catalog, an unknown handle.
class ContentError : public std::runtime_error {
public:
    explicit ContentError(const std::string& what) : std::runtime_error(what) {}
};

} // namespace Engine
