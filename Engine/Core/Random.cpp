/*
 * Draws all random numbers from one shared generator, so the same seed and the same order of calls
 * repeat the same results.
 */
#include "Engine/Core/Random.h"

#include <random>

namespace Engine {

namespace {
std::mt19937& Generator() {
    static std::mt19937 generator(0x6d6f7276u);
    return generator;
}
} // namespace

void Random::InitState(std::uint32_t seed) {
    Generator().seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // Widened to 64 bits because the distance between two ints can exceed an int. Range(-2, 3) has
    // span 5, so a draw of 7 gives -2 + 7 % 5 = 0.
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(Generator()() % span));
}

float Random::Value() {
    // Dividing by the generator's maximum makes both 0 and 1 reachable.
    return static_cast<float>(static_cast<double>(Generator()()) / static_cast<double>(std::mt19937::max()));
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

} // namespace Engine
