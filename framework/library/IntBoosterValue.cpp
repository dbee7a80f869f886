/*
 * Recomputes the boosted int from both sources whenever either raises a change, and once at
 * construction.
 */
#include "framework/library/IntBoosterValue.h"

#include "engine/core/Numbers.h"

namespace PelmLibrary {

IntBoosterValue::IntBoosterValue(ISettable<int>& baseValue, IBoosterGroup& boosterGroup)
    : baseValue_(baseValue), boosterGroup_(boosterGroup) {
    baseConnection_ = baseValue_.ValueChanged().Subscribe([this](int) { Recompute(); });
    groupConnection_ = boosterGroup_.ValueChanged().Subscribe([this](double) { Recompute(); });
    Recompute();
}

void IntBoosterValue::Recompute() {
    // A base of 7 and a group value of 1.5 give 10.5, stored as 10.
    value_ = Engine::SaturatingCast<int>(static_cast<double>(baseValue_.Value()) * boosterGroup_.Value());
    valueChanged_.Raise(value_);
}

}  // namespace PelmLibrary
