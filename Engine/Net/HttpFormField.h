#pragma once

#include <string>

namespace Engine {

// One name/value pair of a form body; the value is taken byte for byte.
struct HttpFormField {
    std::string name;
    std::string value;
};

} // namespace Engine
