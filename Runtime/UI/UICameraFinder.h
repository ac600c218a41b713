#pragma once

#include "Engine/Core/Component.h"

namespace Morvane::Base::UI {

// Gives the canvas on its own object the camera of the scene object "UICamera" as its world camera.
class UICameraFinder : public Engine::Component {
public:
    static void RegisterType();

protected:
    void OnStart() override;
};

} // namespace Morvane::Base::UI
