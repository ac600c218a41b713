/*
 * Reads the touch list of the current runtime's InputService; nothing is kept here, so counts and
 * indices hold only until the service rebuilds that list.
 */
#include "Engine/Input/Input.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Input/InputService.h"

#include <stdexcept>
#include <string>

namespace Engine {

int Input::TouchCount() {
    return static_cast<int>(Runtime::Current().GetService<InputService>().Touches().size());
}

Touch Input::GetTouch(int index) {
    const std::vector<Touch>& touches = Runtime::Current().GetService<InputService>().Touches();
    // The negative test comes before the cast, which would turn -1 into a huge unsigned value.
    if (index < 0 || static_cast<std::size_t>(index) >= touches.size()) {
        throw std::out_of_range("touch " + std::to_string(index) + " of " + std::to_string(touches.size()));
    }
    return touches[static_cast<std::size_t>(index)];
}

} // namespace Engine
