/*
 * Stores named tween settings of mixed kinds and reads them back by kind. Names pass through
 * Lower() both when stored and when looked up, so case does not matter. The typed getters share
 * Read(), which finds the entry and checks its kind.
 */
#include "Engine/Tween/TweenSettings.h"

#include "Engine/Core/Log.h"

#include <algorithm>
#include <cctype>

namespace Engine {

namespace {
std::string Lower(const std::string& name) {
    std::string out = name;
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

template <class T> std::optional<T> Read(const TweenSettings& settings, const std::string& name) {
    const TweenSettingValue* found = settings.Find(name);
    if (!found) {
        return std::nullopt;
    }
    // Only the exact kind matches. A mismatch is logged and then looks like an absent setting, so
    // the caller's default applies.
    if (auto* typed = std::get_if<T>(&found->Value())) {
        return *typed;
    }
    Log::Error("Tween setting \"{}\" has a value of the wrong kind", name);
    return std::nullopt;
}
} // namespace

std::optional<Arg> TweenSettingValue::ToArg() const {
    return std::visit(
        [](const auto& v) -> std::optional<Arg> {
            using V = std::decay_t<decltype(v)>;
            // A vector gives no Arg; TweenJob::Step() then logs an error and calls oncomplete with
            // a default Arg.
            if constexpr (std::is_same_v<V, Vector3>) {
                return std::nullopt;
            } else {
                return Arg(v);
            }
        },
        storage);
}

TweenSettings::TweenSettings(std::initializer_list<std::pair<std::string, TweenSettingValue>> entries) {
    for (const auto& [name, value] : entries) {
        Set(name, value);
    }
}

// A later entry replaces an earlier one: "Time" 1 followed by "time" 2 leaves 2.
TweenSettings& TweenSettings::Set(const std::string& name, TweenSettingValue value) {
    values.insert_or_assign(Lower(name), std::move(value));
    return *this;
}

bool TweenSettings::Has(const std::string& name) const {
    return values.contains(Lower(name));
}

// The pointer leads into this object's map and must not outlive it.
const TweenSettingValue* TweenSettings::Find(const std::string& name) const {
    auto it = values.find(Lower(name));
    return it == values.end() ? nullptr : &it->second;
}

std::optional<float> TweenSettings::Float(const std::string& name) const {
    return Read<float>(*this, name);
}

std::optional<bool> TweenSettings::Bool(const std::string& name) const {
    return Read<bool>(*this, name);
}

std::optional<std::string> TweenSettings::Text(const std::string& name) const {
    return Read<std::string>(*this, name);
}

std::optional<Vector3> TweenSettings::Vector(const std::string& name) const {
    return Read<Vector3>(*this, name);
}

// Absent and wrong-kind settings both give an empty reference, so TweenJob::Deliver() asks Has()
// first.
Ref<Object> TweenSettings::ObjectRef(const std::string& name) const {
    return Read<Ref<Object>>(*this, name).value_or(Ref<Object>());
}

} // namespace Engine
