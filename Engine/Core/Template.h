#pragma once

#include "Engine/Core/Asset.h"

#include <nlohmann/json.hpp>

#include <string>

namespace Engine {

// A stored object hierarchy (a content template) that can be instantiated into a scene.
class Template : public Asset {
public:
    Template(nlohmann::json data, std::string source) : data(std::move(data)), source(std::move(source)) {}
    const nlohmann::json& Data() const { return data; }
    // Where the template came from, for error messages.
    const std::string& Source() const { return source; }

private:
    nlohmann::json data;
    std::string source;
};

} // namespace Engine
