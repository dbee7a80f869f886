/*
 * Caches an amount that is recomputed and raised on each change of its own multiplier group.
 */
#include "framework/boosters/Capacity.h"

#include "engine/core/Numbers.h"
#include "framework/values/Rounding.h"

namespace Game {

Capacity::Capacity(int baseValue) : baseValue_(baseValue) {
    connection_ = boosterGroup_.ValueChanged().Subscribe([this](double) { Recompute(); });
    Recompute();
}

void Capacity::Recompute() {
    // With base 50 and product 1.237, rounding to 1.24 first gives 62 instead of 61.
    value_ = Engine::SaturatingCast<std::int64_t>(RoundHalfEven(boosterGroup_.Value(), 2) * baseValue_);
    valueChanged_.Raise(value_);
}

}  // namespace Game
