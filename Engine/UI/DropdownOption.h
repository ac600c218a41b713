#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Rendering/Sprite.h"

#include <string>

namespace Engine::UI {

// One entry of a drop-down: a text and an optional image.
struct DropdownOption {
    std::string text;
    Ref<Sprite> image;

    static void RegisterType();
};

} // namespace Engine::UI
