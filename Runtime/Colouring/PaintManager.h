#pragma once

#include "Engine/AR/ARTrackedImageManager.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace Morvane::Base {

// The colouring activity on the printed colouring page. So far it takes its registry slot and keeps
// the image tracker it is handed; following the page, the capture gate and the capture itself are not
// part of it yet, so Reset has nothing to put back.
class PaintManager : public Engine::Component {
public:
    Engine::Ref<Engine::ARTrackedImageManager> _imageTarget;

    void SetupPaintManager(Engine::Ref<Engine::ARTrackedImageManager> imageManager);
    void Reset();

    static void RegisterType();

protected:
    void OnCreate() override;
};

} // namespace Morvane::Base
