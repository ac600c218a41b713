#pragma once

#include "Engine/Tween/TweenSettings.h"

namespace Engine {

class SceneObject;

// Move, scale and value tweens configured by named settings (see TweenService for the rules).
//   Tween::MoveTo(content, {{"x", 0}, {"time", 0.33f}, {"islocal", true}});
//   Tween::ValueTo(root, {{"from", 1}, {"to", 0}, {"time", 2}, {"onupdate", "AnimateAlpha"}});
class Tween {
public:
    // Settings: "position" (Vector3) or any of "x", "y", "z"; "islocal" (default false: world).
    static void MoveTo(SceneObject& target, const TweenSettings& settings);
    // Settings: "scale" (Vector3) or any of "x", "y", "z"; always the local scale.
    static void ScaleTo(SceneObject& target, const TweenSettings& settings);
    // Settings: "from", "to" (numbers); "onupdate" receives the current value.
    static void ValueTo(SceneObject& target, const TweenSettings& settings);

    // Tweens of this object not yet finished (waiting for their delay included).
    static int Count(const SceneObject& target);
    // Ends every tween of this object at once, without callbacks.
    static void Stop(SceneObject& target);
};

} // namespace Engine
