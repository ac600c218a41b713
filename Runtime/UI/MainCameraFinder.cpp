/*
 * Points the canvas on the same object at the main camera once, when the component starts, so a
 * later change of main camera is not followed. Without a canvas it logs an error and changes
 * nothing.
 */
#include "Runtime/UI/MainCameraFinder.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/UI/Canvas.h"

namespace Morvane::Base::UI {

void MainCameraFinder::OnStart() {
    auto* canvas = GetComponent<Engine::UI::Canvas>();
    if (!canvas) {
        Engine::Log::Error("MainCameraFinder on \"{}\" needs a canvas on its object", Name());
        return;
    }
    canvas->worldCamera = Engine::Camera::Main();
}

void MainCameraFinder::RegisterType() {
    Engine::TypeRegistry::Instance().Register<MainCameraFinder>("MainCameraFinder");
}

} // namespace Morvane::Base::UI
