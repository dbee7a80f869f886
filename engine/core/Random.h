// Seedable uniform random numbers.
#pragma once

#include <cstdint>

namespace Engine {

class Random {
public:
    // Uniform integer in [minInclusive, maxExclusive); an empty range gives minInclusive.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // Uniform in [0, 1].
    static float Value();
    static void InitState(std::uint32_t seed);
};

}  // namespace Engine
