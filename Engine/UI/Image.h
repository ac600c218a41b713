#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/UIBehaviour.h"

namespace Engine::UI {

// Shows a sprite tinted by a colour; hidden while disabled.
class Image : public UIBehaviour {
public:
    Color color = Color::White();
    Ref<Sprite> sprite;

    static void RegisterType();
};

} // namespace Engine::UI
