#pragma once

#include "Engine/Core/Arg.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector3.h"

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace Engine {

// One named setting of a tween. Whole numbers are stored as floats, so 1 and 1.0f are one value.
class TweenSettingValue {
public:
    using Storage = std::variant<float, bool, std::string, Vector3, Ref<Object>>;

    TweenSettingValue(int value) : storage(static_cast<float>(value)) {}
    TweenSettingValue(float value) : storage(value) {}
    TweenSettingValue(double value) : storage(static_cast<float>(value)) {}
    TweenSettingValue(bool value) : storage(value) {}
    TweenSettingValue(const char* value) : storage(std::string(value)) {}
    TweenSettingValue(std::string value) : storage(std::move(value)) {}
    TweenSettingValue(Vector3 value) : storage(value) {}
    template <class T>
    requires std::is_base_of_v<Object, T> TweenSettingValue(T* value) : storage(Ref<Object>(value)) {}
    template <class T>
    requires std::is_base_of_v<Object, T> TweenSettingValue(T& value) : storage(Ref<Object>(&value)) {}
    template <class T>
    requires std::is_base_of_v<Object, T> TweenSettingValue(const Ref<T>& value)
        : storage(Ref<Object>(value.Get())) {}

    const Storage& Value() const { return storage; }
    // The value as the argument of a named operation; empty for a vector, which no operation takes.
    std::optional<Arg> ToArg() const;

    bool operator==(const TweenSettingValue& other) const { return storage == other.storage; }

private:
    Storage storage;
};

// A tween's settings by name; names are not case-sensitive ("isLocal" and "islocal" are one setting).
//   TweenSettings{{"x", 0}, {"time", 0.33f}, {"islocal", true}}
class TweenSettings {
public:
    TweenSettings() = default;
    TweenSettings(std::initializer_list<std::pair<std::string, TweenSettingValue>> values);

    TweenSettings& Set(const std::string& name, TweenSettingValue value);
    bool Has(const std::string& name) const;
    const TweenSettingValue* Find(const std::string& name) const;

    // Typed reads: empty when the setting is absent; a setting of the wrong kind is logged as an error
    // and reads as absent.
    std::optional<float> Float(const std::string& name) const;
    std::optional<bool> Bool(const std::string& name) const;
    std::optional<std::string> Text(const std::string& name) const;
    std::optional<Vector3> Vector(const std::string& name) const;
    // An object setting; empty when absent, unset or destroyed.
    Ref<Object> ObjectRef(const std::string& name) const;

    bool operator==(const TweenSettings& other) const { return values == other.values; }

private:
    std::map<std::string, TweenSettingValue> values;
};

} // namespace Engine
