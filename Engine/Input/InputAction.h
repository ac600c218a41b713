#pragma once

#include "Engine/Math/Vector2.h"

#include <string>
#include <type_traits>

namespace Engine {

// An input action, named in scene data as {"name": "Move"}. Actions of the same name are one action:
// its enabled state and value live in the InputService, where the device sets the value. Actions
// start disabled; a disabled action reads as zero.
class InputAction {
public:
    InputAction() = default;
    explicit InputAction(std::string name) : name(std::move(name)) {}

    const std::string& Name() const { return name; }
    void Enable();
    void Disable();
    bool Enabled() const;

    // The action's current value. Only 2D vector values exist.
    template <class T> T ReadValue() const {
        static_assert(std::is_same_v<T, Vector2>, "input actions carry 2D vector values");
        return ReadVector2();
    }

    // Makes the action readable from scene data.
    static void RegisterType();

private:
    Vector2 ReadVector2() const;

    std::string name;
};

} // namespace Engine
