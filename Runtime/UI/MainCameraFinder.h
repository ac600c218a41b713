#pragma once

#include "Engine/Core/Component.h"

namespace Morvane::Base::UI {

// Gives the canvas on its own object the scene's main camera as its world camera.
class MainCameraFinder : public Engine::Component {
public:
    static void RegisterType();

protected:
    void OnStart() override;
};

} // namespace Morvane::Base::UI
