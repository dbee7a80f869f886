/*
 * Computes the capacity once at construction and again on each booster event, raising each time.
 */
#include "framework/values/storage/IntCapacity.h"

#include "engine/core/Numbers.h"

namespace Pelm::Common::Storage {

IntCapacity::IntCapacity(int baseValue) : baseValue_(baseValue) {
    connection_ = boosterGroup_.ValueChanged().Subscribe([this](double) { Recompute(); });
    Recompute();
}

void IntCapacity::Recompute() {
    // Base 10 with a multiplier of 1.25 gives 12.5, stored as 12.
    value_ = Engine::SaturatingCast<int>(boosterGroup_.Value() * baseValue_);
    valueChanged_.Raise(value_);
}

}  // namespace Pelm::Common::Storage
