#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace Engine {
class Camera;
}

// Draws an overlay camera on top of the main camera by inserting it into the main camera's stack for
// as long as this component lives.
class AddToCameraStack : public Engine::Component {
public:
    static void RegisterType();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::Camera> camera;
    // The base camera whose stack was changed at start.
    Engine::Ref<Engine::Camera> cameraData;
    // 0 = drawn first, right after the base camera.
    int stackIndex = 1;
};
