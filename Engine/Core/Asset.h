#pragma once

#include "Engine/Core/Object.h"

#include <string>

namespace Engine {

// Data that scenes refer to: textures, sprites, sounds, templates. The runtime's asset store owns it.
class Asset : public Object {
public:
    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

private:
    friend class AssetStore;
    std::string name;
};

} // namespace Engine
