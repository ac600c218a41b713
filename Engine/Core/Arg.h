/*
 * Converts the one loosely typed value handed to a named operation into the parameter type the
 * operation wants. ArgCast picks its branch from that type at compile time, then tests at run time
 * which alternative the Arg holds. Int and float convert into each other, references are checked
 * by dynamic type, and a combination without a rule ends in BadArgument.
 */
#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"

#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>

namespace Engine {

// The one argument a named operation may take: a fixed value bound in scene data, a tween's value,
// or the argument an event list was raised with.
using Arg = std::variant<std::monostate, bool, int, float, std::string, Ref<Object>>;

class BadArgument : public std::runtime_error {
public:
    explicit BadArgument(const std::string& what) : std::runtime_error(what) {}
};

template <class T> struct IsRef : std::false_type {};
template <class T> struct IsRef<Ref<T>> : std::true_type { using Target = T; };

// The bool branch comes before the integral one because bool also counts as integral: int 2
// becomes true, while a float is refused. For an int parameter, 2.9f is cut to 2. A const
// std::string& result refers into the Arg, which must outlive it.
template <class T> T ArgCast(const Arg& arg) {
    using D = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<D, bool>) {
        if (auto* b = std::get_if<bool>(&arg)) {
            return *b;
        }
        if (auto* i = std::get_if<int>(&arg)) {
            return *i != 0;
        }
    } else if constexpr (std::is_enum_v<D>) {
        if (auto* i = std::get_if<int>(&arg)) {
            return static_cast<D>(*i);
        }
        if (auto* f = std::get_if<float>(&arg)) {
            return static_cast<D>(static_cast<int>(*f));
        }
    } else if constexpr (std::is_integral_v<D>) {
        if (auto* i = std::get_if<int>(&arg)) {
            return static_cast<D>(*i);
        }
        if (auto* f = std::get_if<float>(&arg)) {
            return static_cast<D>(*f);
        }
    } else if constexpr (std::is_floating_point_v<D>) {
        if (auto* f = std::get_if<float>(&arg)) {
            return static_cast<D>(*f);
        }
        if (auto* i = std::get_if<int>(&arg)) {
            return static_cast<D>(*i);
        }
    } else if constexpr (std::is_same_v<D, std::string>) {
        if (auto* s = std::get_if<std::string>(&arg)) {
            return *s;
        }
    } else if constexpr (IsRef<D>::value) {
        if (auto* r = std::get_if<Ref<Object>>(&arg)) {
            // A missing object, or one of another type, gives an empty Ref here instead of an
            // exception.
            return D(dynamic_cast<typename IsRef<D>::Target*>(r->Get()));
        }
        if (std::holds_alternative<std::monostate>(arg)) {
            return D();
        }
    } else if constexpr (std::is_pointer_v<D>) {
        if (auto* r = std::get_if<Ref<Object>>(&arg)) {
            return dynamic_cast<D>(r->Get());
        }
        if (std::holds_alternative<std::monostate>(arg)) {
            return nullptr;
        }
    } else if constexpr (std::is_lvalue_reference_v<T> && std::is_base_of_v<Object, D>) {
        // A reference cannot be null, so a missing object or one of another type falls through to
        // the throw.
        if (auto* r = std::get_if<Ref<Object>>(&arg)) {
            if (auto* target = dynamic_cast<D*>(r->Get())) {
                return *target;
            }
        }
    }
    throw BadArgument("argument of the wrong kind for the operation");
}

} // namespace Engine
