#pragma once

#include "Engine/Math/Color.h"
#include "Engine/UI/UIBehaviour.h"

#include <string>

namespace Engine::UI {

// A plain text label.
class Text : public UIBehaviour {
public:
    std::string text;
    Color color = Color::Black();
    int fontSize = 14;

    static void RegisterType();
};

} // namespace Engine::UI
