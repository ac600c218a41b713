/*
 * Forwards each call to the InputService under the action's name, which is the only state the
 * object holds. Reading and disabling cope with a missing service, while enabling asks for one
 * through GetService.
 */
#include "Engine/Input/InputAction.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Input/InputService.h"

namespace Engine {

void InputAction::Enable() {
    Runtime::Current().GetService<InputService>().SetActionEnabled(name, true);
}

void InputAction::Disable() {
    // Without an input service nothing was ever enabled, and none is made just to say so.
    if (InputService* input = Runtime::Current().FindService<InputService>()) {
        input->SetActionEnabled(name, false);
    }
}

bool InputAction::Enabled() const {
    const InputService* input = Runtime::Current().FindService<InputService>();
    return input && input->IsActionEnabled(name);
}

Vector2 InputAction::ReadVector2() const {
    const InputService* input = Runtime::Current().FindService<InputService>();
    // The enabled check is needed here because ActionValue returns the stored value of a disabled
    // action too.
    return input && input->IsActionEnabled(name) ? input->ActionValue(name) : Vector2::Zero();
}

void InputAction::RegisterType() {
    TypeRegistry::Instance().RegisterRecord<InputAction>("InputAction").Field("name", &InputAction::name);
}

} // namespace Engine
