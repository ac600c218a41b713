#pragma once

#include "Engine/Core/Object.h"

#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace Engine {

// Thrown when code calls through a Ref whose target was never set or has been destroyed.
class MissingReference : public std::runtime_error {
public:
    explicit MissingReference(const std::string& what) : std::runtime_error(what) {}
};

// A non-owning reference that reads as unset once its target is destroyed.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr(target), life(target ? target->Life() : nullptr) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : ptr(other.Get()), life(ptr ? ptr->Life() : nullptr) {}

    T* Get() const { return life && life->alive ? ptr : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }

    void Reset() {
        ptr = nullptr;
        life.reset();
    }

    // Identity compares live targets: two Refs to a destroyed object both read as unset.
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* other) const { return Get() == other; }

    template <class U> Ref<U> As() const { return Ref<U>(dynamic_cast<U*>(Get())); }

private:
    T& Checked() const {
        T* target = Get();
        if (!target) {
            throw MissingReference(std::string("missing reference to ") + typeid(T).name());
        }
        return *target;
    }

    T* ptr = nullptr;
    std::shared_ptr<LifeToken> life;
};

} // namespace Engine
