#pragma once

#include "Engine/AR/ARTrackedImageManager.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace Morvane::Base {

// The fact-gathering activity on the tracked page. So far it takes its registry slot and keeps the
// image tracker it is handed; the fact scene and its windows are not part of it yet.
class FactGatherController : public Engine::Component {
public:
    Engine::Ref<Engine::ARTrackedImageManager> _imageTarget;

    void Setup(Engine::Ref<Engine::ARTrackedImageManager> imageManager);

    static void RegisterType();

protected:
    void OnCreate() override;
};

} // namespace Morvane::Base
