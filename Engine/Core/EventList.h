#pragma once

#include "Engine/Core/Arg.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace Engine {

class LoadContext;

// One call bound in scene data: an operation of a target object or component, with an optional fixed
// argument; without one, the list's own argument (if it has one) is passed on.
struct EventBinding {
    Ref<Object> target;
    std::string operation;
    Arg argument;
    bool hasArgument = false;
};

class EventListBase {
public:
    void ReadSceneData(const nlohmann::json& json, LoadContext& context);
    void AddBinding(EventBinding binding) { bindings.push_back(std::move(binding)); }
    const std::vector<EventBinding>& Bindings() const { return bindings; }

protected:
    void InvokeBindings(const Arg& raised);

private:
    std::vector<EventBinding> bindings;
};

// A scene event list: bindings from scene data run first, in order, then the listeners added at run time.
template <class... Args> class EventList : public EventListBase {
    static_assert(sizeof...(Args) <= 1, "a scene event list carries at most one argument");

public:
    SubscriptionId AddListener(std::function<void(Args...)> listener) {
        return listeners.Add(std::move(listener));
    }
    template <class T> void AddListener(T* target, void (T::*method)(Args...)) {
        listeners.Add(target, method);
    }
    template <class T> void RemoveListener(T* target, void (T::*method)(Args...)) {
        listeners.Remove(target, method);
    }
    void RemoveListener(SubscriptionId id) { listeners.Remove(id); }
    void RemoveAllListeners() { listeners.Clear(); }

    void Invoke(Args... args) {
        if constexpr (sizeof...(Args) == 0) {
            InvokeBindings({});
        } else {
            InvokeBindings(ToArg(args...));
        }
        listeners.Invoke(args...);
    }

private:
    template <class A> static Arg ToArg(const A& value) {
        if constexpr (std::is_same_v<A, bool> || std::is_same_v<A, std::string>) {
            return value;
        } else if constexpr (std::is_enum_v<A> || std::is_integral_v<A>) {
            return static_cast<int>(value);
        } else if constexpr (std::is_floating_point_v<A>) {
            return static_cast<float>(value);
        } else if constexpr (IsRef<A>::value) {
            return Ref<Object>(value.Get());
        } else if constexpr (std::is_pointer_v<A>) {
            return Ref<Object>(value);
        } else {
            return Ref<Object>(&value);
        }
    }

    Event<Args...> listeners;
};

} // namespace Engine
