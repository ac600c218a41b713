#pragma once

#include "Engine/UI/UIBehaviour.h"

namespace Engine::UI {

// Opacity and input of a UI subtree.
class CanvasGroup : public UIBehaviour {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    static void RegisterType();
};

} // namespace Engine::UI
