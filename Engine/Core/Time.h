#pragma once

#include "Engine/Core/Runtime.h"

namespace Engine {

// The current run's clocks, as the app's components read them.
struct Time {
    static float DeltaTime() { return static_cast<float>(Runtime::Current().DeltaTime()); }
    static float TimeSinceStart() { return static_cast<float>(Runtime::Current().TimeSinceStart()); }
    static float TimeSinceLevelLoad() { return static_cast<float>(Runtime::Current().TimeSinceLevelLoad()); }
    static float TimeScale() { return static_cast<float>(Runtime::Current().TimeScale()); }
    static void SetTimeScale(float value) { Runtime::Current().SetTimeScale(value); }
    static std::uint64_t FrameCount() { return Runtime::Current().FrameCount(); }
};

// Destroys an object, component or asset at the end of the frame.
inline void Destroy(Object& object) {
    Runtime::Current().Destroy(object);
}
inline void Destroy(Object* object) {
    if (object) {
        Runtime::Current().Destroy(*object);
    }
}

} // namespace Engine
