#pragma once

#include "Engine/Math/Color.h"
#include "Engine/UI/UIBehaviour.h"

#include <string>

namespace Engine::UI {

// A rich-text label (markup in the text), a kind of label of its own beside the plain Text.
class RichText : public UIBehaviour {
public:
    std::string text;
    Color color = Color::White();
    float fontSize = 36;

    static void RegisterType();
};

} // namespace Engine::UI
