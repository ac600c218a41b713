/*
 * Turns one JSON value into one C++ field, choosing the reader at compile time from the field's
 * type. ReadField handles simple types itself, passes numbers, colours and enums to the detail
 * helpers, and calls itself for each list element. Wrong input ends in LoadContext::Fail, which
 * throws with the current JSON path. Asset references are loaded at once, while object references
 * are only queued in the context and filled in when ResolveAll runs, so the fields must stay at
 * their addresses until then.
 */
#pragma once

#include "Engine/Core/Asset.h"
#include "Engine/Core/LoadContext.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Math/Vector4.h"

#include <nlohmann/json.hpp>

#include <array>
#include <string>
#include <type_traits>
#include <vector>

namespace Engine {

// Matches only std::vector with its default allocator; other containers fall through to the later
// branches of ReadField.
template <class T> struct IsVector : std::false_type {};
template <class T> struct IsVector<std::vector<T>> : std::true_type { using Element = T; };

// Types that read their own scene data (event lists).
template <class T>
concept SelfReading = requires(T& value, const nlohmann::json& json, LoadContext& context) {
    value.ReadSceneData(json, context);
};

namespace detail {
float ReadNumber(const nlohmann::json& json, LoadContext& context);
// Callers pass equal min and max to ask for an exact count, and then index the result without
// checking its size.
std::vector<float> ReadNumbers(const nlohmann::json& json, LoadContext& context, std::size_t min,
                               std::size_t max);
Color ReadColor(const nlohmann::json& json, LoadContext& context);
int ReadEnum(const nlohmann::json& json, LoadContext& context, std::type_index type);
void ReadRecord(void* instance, const nlohmann::json& json, LoadContext& context, std::type_index type);
// Reads {"ref": "id"} or null: returns the id, or empty for null.
std::string ReadRefId(const nlohmann::json& json, LoadContext& context);
// Reads {"asset": "path"} or {"content": "key"} or null.
Asset* ReadAsset(const nlohmann::json& json, LoadContext& context, std::type_index type);
// Takes a plain function pointer for the type test, so this function need not be a template even
// though each Ref target type differs.
Object* ObjectOrComponent(Object& found, const std::type_info& wanted, bool (*matches)(Object*));
} // namespace detail

template <class T> void ReadField(const nlohmann::json& json, T& out, LoadContext& context);

template <class T> void ReadField(const nlohmann::json& json, T& out, LoadContext& context) {
    // The order of branches matters: bool also counts as an integral type, so it has to be picked
    // out before the whole-number branch.
    if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) {
            context.Fail("expected true or false");
        }
        out = json.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        out = static_cast<T>(detail::ReadEnum(json, context, typeid(T)));
    } else if constexpr (std::is_integral_v<T>) {
        // Looks at how the number was parsed, not at its value: 3 is accepted, but 3.0 is stored
        // as floating point and fails.
        if (!json.is_number_integer()) {
            context.Fail("expected a whole number");
        }
        out = json.get<T>();
    } else if constexpr (std::is_floating_point_v<T>) {
        // ReadNumber returns float, so a double field gets no more than float precision.
        out = static_cast<T>(detail::ReadNumber(json, context));
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) {
            context.Fail("expected a text");
        }
        out = json.get<std::string>();
    } else if constexpr (std::is_same_v<T, Vector2>) {
        auto v = detail::ReadNumbers(json, context, 2, 2);
        out = Vector2{v[0], v[1]};
    } else if constexpr (std::is_same_v<T, Vector3>) {
        auto v = detail::ReadNumbers(json, context, 3, 3);
        out = Vector3{v[0], v[1], v[2]};
    } else if constexpr (std::is_same_v<T, Vector4>) {
        auto v = detail::ReadNumbers(json, context, 4, 4);
        out = Vector4{v[0], v[1], v[2], v[3]};
    } else if constexpr (std::is_same_v<T, Quaternion>) {
        // Rotations are written as Euler angles in degrees.
        auto v = detail::ReadNumbers(json, context, 3, 3);
        out = Quaternion::Euler(v[0], v[1], v[2]);
    } else if constexpr (std::is_same_v<T, Rect>) {
        auto v = detail::ReadNumbers(json, context, 4, 4);
        out = Rect{v[0], v[1], v[2], v[3]};
    } else if constexpr (std::is_same_v<T, Color>) {
        out = detail::ReadColor(json, context);
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) {
            context.Fail("expected a list");
        }
        // Sized first so that references resolved later keep pointing at the right element.
        out.clear();
        out.resize(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            // Adds the index to the path while the element is read, so an error in the third
            // element of "points" is reported under points/2. The scope's destructor removes it
            // again.
            LoadContext::Scope scope(context, std::to_string(i));
            ReadField(json[i], out[i], context);
        }
    } else if constexpr (IsRef<T>::value) {
        using Target = typename IsRef<T>::Target;
        if constexpr (std::is_base_of_v<Asset, Target>) {
            // The cast yields null if the asset is not a Target, and a Ref built from null reads
            // as unset.
            out = Ref<Target>(dynamic_cast<Target*>(detail::ReadAsset(json, context, typeid(Target))));
        } else {
            std::string id = detail::ReadRefId(json, context);
            // Clears the old target first, so a null reference leaves the field unset, and so does
            // a queued one until it is resolved.
            out.Reset();
            if (!id.empty()) {
                // The callback keeps this raw address. The object or vector holding the field must
                // not be moved, resized or freed before ResolveAll has run.
                T* slot = &out;
                context.ResolveLater(id, [slot](Object& found) {
                    // Captures nothing, so it converts to the function pointer that
                    // ObjectOrComponent expects.
                    auto matches = [](Object* o) { return dynamic_cast<Target*>(o) != nullptr; };
                    Object* target = detail::ObjectOrComponent(found, typeid(Target), matches);
                    *slot = Ref<Target>(dynamic_cast<Target*>(target));
                });
            }
        }
    } else if constexpr (SelfReading<T>) {
        out.ReadSceneData(json, context);
    } else {
        // Fallback for every other type. The void pointer loses the type, so typeid(T) has to
        // travel with it and name exactly the type of out.
        detail::ReadRecord(&out, json, context, typeid(T));
    }
}

} // namespace Engine
