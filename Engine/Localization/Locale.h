#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace Engine {

// A language the app can show, identified by its code ("en", "de"); the name is what users read.
// The empty locale (no code) stands for "none".
struct Locale {
    std::string code;
    std::string name;

    bool IsSet() const { return !code.empty(); }
    bool operator==(const Locale& other) const { return code == other.code; }
};

} // namespace Engine

// A locale given as a format argument of a localised text reads as its name.
template <> struct fmt::formatter<Engine::Locale> : fmt::formatter<std::string_view> {
    template <class Context> auto format(const Engine::Locale& locale, Context& context) const {
        std::string_view shown = locale.name.empty() ? locale.code : locale.name;
        return fmt::formatter<std::string_view>::format(shown, context);
    }
};
