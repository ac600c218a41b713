#pragma once

#include "Engine/Core/Component.h"

// The bootstrap scene's button handler that brings in the main scene, where start-up begins.
class LoadScene : public Engine::Component {
public:
    void LoadSceneButton();

    static void RegisterType();
};
