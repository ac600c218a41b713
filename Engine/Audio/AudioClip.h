#pragma once

#include "Engine/Core/Asset.h"

namespace Engine {

// A sound: the headless engine keeps only what playback timing needs, its length.
class AudioClip : public Asset {
public:
    explicit AudioClip(float lengthSeconds = 0) : length(lengthSeconds < 0 ? 0 : lengthSeconds) {}

    float Length() const { return length; }

private:
    float length;
};

} // namespace Engine
