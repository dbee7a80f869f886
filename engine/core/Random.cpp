/*
 * Draws uniform numbers from one process-wide Mersenne Twister, which is seeded from the system's
 * random device on first use. All draws advance this shared generator, so a sequence repeats only
 * if the same calls follow InitState in the same order.
 */
#include "engine/core/Random.h"

#include <random>

namespace Engine {

namespace {
std::mt19937& Generator() {
    static std::mt19937 gen{std::random_device{}()};
    return gen;
}
}  // namespace

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<std::int64_t> dist(minInclusive, static_cast<std::int64_t>(maxExclusive) - 1);
    return static_cast<int>(dist(Generator()));
}

float Random::Range(float minInclusive, float maxInclusive) {
    // Negated so that a NaN bound also ends here.
    if (!(maxInclusive > minInclusive)) return minInclusive;
    // Closed interval: draw on [0, 1] and scale.
    std::uniform_int_distribution<std::uint32_t> dist(0, 1u << 24);
    // Integers up to 2^24 are exact in a float, so t can be exactly 0 or 1.
    float t = static_cast<float>(dist(Generator())) / static_cast<float>(1u << 24);
    return minInclusive + (maxInclusive - minInclusive) * t;
}

float Random::Value() { return Range(0.0f, 1.0f); }

void Random::InitState(std::uint32_t seed) { Generator().seed(seed); }

}  // namespace Engine
