#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/UI/UIBehaviour.h"

namespace Engine::UI {

// A surface UI is drawn on; shown while enabled (Component::SetEnabled).
class Canvas : public UIBehaviour {
public:
    // The camera that draws a camera-space canvas and maps screen input onto it.
    Ref<Camera> worldCamera;

    // Rebuilds every canvas's layout at once (size changes are reported now). Counted per run.
    static void ForceUpdateCanvases();
    static int ForceUpdateCount();

    static void RegisterType();
};

} // namespace Engine::UI
