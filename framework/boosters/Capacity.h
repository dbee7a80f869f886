// A storage capacity: a base amount times the product of its multipliers,
// the product rounded to 2 decimals (ties to even) before it is applied, so
// that multipliers like 1.237 give round capacities.
#pragma once

#include <cstdint>

#include "framework/boosters/MultiplyBoosterGroup.h"
#include "framework/common/Event.h"
#include "framework/values/IValue.h"

namespace Game {

class Capacity : public virtual Pelm::Common::Values::IValue<std::int64_t> {
public:
    explicit Capacity(int baseValue);
    Capacity(const Capacity&) = delete;
    Capacity& operator=(const Capacity&) = delete;

    Pelm::Event<std::int64_t>& ValueChanged() override { return valueChanged_; }
    std::int64_t Value() const override { return value_; }
    // Owners add the capacity multipliers here.
    IBoosterGroup& BoosterGroup() { return boosterGroup_; }

private:
    void Recompute();

    Pelm::EventSource<std::int64_t> valueChanged_;
    std::int64_t value_ = 0;
    MultiplyBoosterGroup boosterGroup_;
    int baseValue_;
    Pelm::ScopedConnection connection_;
};

}  // namespace Game
