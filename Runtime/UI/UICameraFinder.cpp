/*
 * Looks for the object named "UICamera" once, at start, and gives its camera to the canvas on this
 * component's own object. An object that appears under that name later is not picked up. Without a
 * canvas it logs an error and stops.
 */
#include "Runtime/UI/UICameraFinder.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/UI/Canvas.h"

namespace Morvane::Base::UI {

void UICameraFinder::OnStart() {
    auto* canvas = GetComponent<Engine::UI::Canvas>();
    if (!canvas) {
        Engine::Log::Error("UICameraFinder on \"{}\" needs a canvas on its object", Name());
        return;
    }
    // Without such an object the canvas keeps whatever camera it had.
    if (Engine::SceneObject* uiCamera = Engine::SceneObject::Find("UICamera")) {
        canvas->worldCamera = uiCamera->GetComponent<Engine::Camera>();
    }
}

void UICameraFinder::RegisterType() {
    Engine::TypeRegistry::Instance().Register<UICameraFinder>("UICameraFinder");
}

} // namespace Morvane::Base::UI
