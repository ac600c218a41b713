#pragma once

#include <cstdint>

namespace Engine {

// One generator for the whole app, seeded by the runtime so that tests are repeatable.
class Random {
public:
    static void InitState(std::uint32_t seed);
    // An integer in [minInclusive, maxExclusive); an empty range gives minInclusive.
    static int Range(int minInclusive, int maxExclusive);
    // A float in [min, max], both bounds included.
    static float Range(float min, float max);
    // A float in [0, 1].
    static float Value();
};

} // namespace Engine
