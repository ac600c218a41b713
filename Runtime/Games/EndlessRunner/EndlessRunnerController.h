#pragma once

#include "Engine/AR/ARTrackedImageManager.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace Morvane::Base::Games {

// The endless-runner activity on the tracked page. So far it takes its registry slot, keeps the image
// tracker it is handed and holds the readiness flag that the tutorial and play-again buttons set; the
// stage, the countdown and the game are not part of it yet.
class EndlessRunnerController : public Engine::Component {
public:
    Engine::Ref<Engine::ARTrackedImageManager> _imageTarget;
    bool isReady = false;

    void Setup(Engine::Ref<Engine::ARTrackedImageManager> imageManager);

    static void RegisterType();

protected:
    void OnCreate() override;
};

} // namespace Morvane::Base::Games
