#pragma once

#include <optional>
#include <string>

namespace Engine {

enum class TweenEaseType {
    Linear,
    EaseInQuad,
    EaseOutQuad,
    EaseInOutQuad,
    EaseInExpo,
    EaseOutExpo,
    EaseInOutExpo
};
enum class TweenLoopType { None, Loop, PingPong };

// Easing curves over t in [0, 1]; every curve starts at 0, and Ease(…, 1) is exactly 1.
float Ease(TweenEaseType type, float t);
// "linear", "easeOutExpo", … (not case-sensitive); empty for an unknown name.
std::optional<TweenEaseType> ParseEaseType(const std::string& name);
// "none", "loop", "pingPong" (not case-sensitive); empty for an unknown name.
std::optional<TweenLoopType> ParseLoopType(const std::string& name);

} // namespace Engine
