#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Engine/Rendering/Texture2D.h"
#include "Engine/UI/UIBehaviour.h"

namespace Engine::UI {

// Shows a whole texture tinted by a colour.
class RawImage : public UIBehaviour {
public:
    Ref<Texture2D> texture;
    Color color = Color::White();

    static void RegisterType();
};

} // namespace Engine::UI
