// An int capacity: a base amount times the product of its multipliers,
// truncated toward zero with no rounding of the multiplier. Out-of-range
// products saturate and NaN gives 0.
#pragma once

#include "framework/boosters/IBoosterGroup.h"
#include "framework/boosters/MultiplyBoosterGroup.h"
#include "framework/common/Event.h"
#include "framework/values/IValue.h"

namespace Pelm::Common::Storage {

class IntCapacity : public virtual Pelm::Common::Values::IValue<int> {
public:
    explicit IntCapacity(int baseValue);
    IntCapacity(const IntCapacity&) = delete;
    IntCapacity& operator=(const IntCapacity&) = delete;

    Pelm::Event<int>& ValueChanged() override { return valueChanged_; }
    int Value() const override { return value_; }
    // Owners add the capacity multipliers here.
    Game::IBoosterGroup& BoosterGroup() { return boosterGroup_; }

private:
    void Recompute();

    Pelm::EventSource<int> valueChanged_;
    int value_ = 0;
    Game::MultiplyBoosterGroup boosterGroup_;
    int baseValue_;
    Pelm::ScopedConnection connection_;
};

}  // namespace Pelm::Common::Storage
