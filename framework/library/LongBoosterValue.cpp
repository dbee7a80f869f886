/*
 * Recomputes the boosted 64-bit value from both sources at construction and after each change of
 * either.
 */
#include "framework/library/LongBoosterValue.h"

#include "engine/core/Numbers.h"

namespace PelmLibrary {

LongBoosterValue::LongBoosterValue(ISettable<std::int64_t>& baseValue, IBoosterGroup& boosterGroup)
    : baseValue_(baseValue), boosterGroup_(boosterGroup) {
    baseConnection_ = baseValue_.ValueChanged().Subscribe([this](std::int64_t) { Recompute(); });
    groupConnection_ = boosterGroup_.ValueChanged().Subscribe([this](double) { Recompute(); });
    Recompute();
}

void LongBoosterValue::Recompute() {
    // Bases beyond 2^53 in magnitude may be rounded by the conversion to double, even when the
    // group value is 1.
    value_ = Engine::SaturatingCast<std::int64_t>(static_cast<double>(baseValue_.Value()) * boosterGroup_.Value());
    valueChanged_.Raise(value_);
}

}  // namespace PelmLibrary
