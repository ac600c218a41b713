/*
 * Passes the stick's value to the current character controller on each drag and releases it when
 * the pointer lifts. The value comes from the move action and not from the pointer event, which is
 * why the action is enabled and disabled together with the component.
 */
#include "Runtime/Games/CharacterController/JoystickCharacterController.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/TypeRegistry.h"
#include "Runtime/Games/CharacterController/ARCharacterController.h"

#include <fmt/ostream.h>

using namespace Engine;

void JoystickCharacterController::OnEnable() {
    move.Enable();
}

void JoystickCharacterController::OnDisable() {
    move.Disable();
}

void JoystickCharacterController::OnDrag(const PointerEventData& /*eventData*/) {
    Log::Info("{0}", fmt::streamed(move.ReadValue<Vector2>()));
    // Looked up on each event rather than kept, because a newly created controller replaces and
    // destroys the earlier one.
    ARCharacterController* controller = ARCharacterController::instance.Get();
    if (!controller) {
        Log::Error("JoystickCharacterController: no character controller to drive");
        return;
    }
    controller->MoveCharacterStick(move.ReadValue<Vector2>());
}

void JoystickCharacterController::OnPointerUp(const PointerEventData& /*eventData*/) {
    ARCharacterController* controller = ARCharacterController::instance.Get();
    if (!controller) {
        Log::Error("JoystickCharacterController: no character controller to release");
        return;
    }
    controller->StopCharacterStick();
}

void JoystickCharacterController::RegisterType() {
    using Self = JoystickCharacterController;
    TypeRegistry::Instance().Register<Self>("JoystickCharacterController").Field("move", &Self::move);
}
