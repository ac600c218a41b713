/*
 * Maps a tween's progress to an eased fraction, and setting texts to the enumerations that select
 * the curve and the looping. TweenJob parses the names once, in its constructor, and calls Ease()
 * while stepping.
 */
#include "Engine/Tween/TweenEase.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

namespace Engine {

namespace {
// The lambda takes unsigned char because tolower() is undefined for negative char values.
bool SameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

float ExpoOut(float t) {
    return 1.0f - std::pow(2.0f, -10.0f * t);
}
} // namespace

float Ease(TweenEaseType type, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // Without this, EaseOutExpo would end at 1 - 2^-10, about 0.999, and stop short of the end
    // value.
    if (t >= 1.0f) {
        return 1.0f;
    }
    switch (type) {
    case TweenEaseType::Linear:
        return t;
    case TweenEaseType::EaseInQuad:
        return t * t;
    case TweenEaseType::EaseOutQuad:
        return t * (2.0f - t);
    case TweenEaseType::EaseInOutQuad:
        // The two halves meet at 0.5: t 0.25 gives 0.125 and t 0.75 gives 0.875.
        return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    case TweenEaseType::EaseInExpo:
        // The formula gives 2^-10 at t 0, not 0, hence the separate case.
        return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
    case TweenEaseType::EaseOutExpo:
        return ExpoOut(t);
    case TweenEaseType::EaseInOutExpo:
        if (t <= 0.0f) {
            return 0.0f;
        }
        return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                        : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
    }
    // Reached only by a value outside the enumeration.
    return t;
}

std::optional<TweenEaseType> ParseEaseType(const std::string& name) {
    static const std::pair<const char*, TweenEaseType> names[] = {
        {"linear", TweenEaseType::Linear},
        {"easeInQuad", TweenEaseType::EaseInQuad},
        {"easeOutQuad", TweenEaseType::EaseOutQuad},
        {"easeInOutQuad", TweenEaseType::EaseInOutQuad},
        {"easeInExpo", TweenEaseType::EaseInExpo},
        {"easeOutExpo", TweenEaseType::EaseOutExpo},
        {"easeInOutExpo", TweenEaseType::EaseInOutExpo},
    };
    for (const auto& [text, type] : names) {
        if (SameName(name, text)) {
            return type;
        }
    }
    return std::nullopt;
}

std::optional<TweenLoopType> ParseLoopType(const std::string& name) {
    if (SameName(name, "none")) {
        return TweenLoopType::None;
    }
    if (SameName(name, "loop")) {
        return TweenLoopType::Loop;
    }
    if (SameName(name, "pingPong")) {
        return TweenLoopType::PingPong;
    }
    return std::nullopt;
}

} // namespace Engine
