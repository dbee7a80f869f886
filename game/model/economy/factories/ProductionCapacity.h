// The production power the player chooses, between 0 and the level. While it
// stands at the level it follows every level-up; once lowered it stays put.
#pragma once

#include "framework/common/Event.h"
#include "framework/values/IValue.h"
#include "framework/values/PrimitiveValue.h"

namespace Game {

class ProductionCapacity {
public:
    // A saved power outside [0, level] is clamped into it.
    ProductionCapacity(Pelm::Common::Values::IValue<int>& maximum, int current);
    ProductionCapacity(const ProductionCapacity&) = delete;
    ProductionCapacity& operator=(const ProductionCapacity&) = delete;

    // Carries current, maximum.
    Pelm::Event<int, int>& Changed() { return changed_; }
    Pelm::Common::Values::IValue<int>& Maximum() const { return maximum_; }
    PrimitiveValue& Current() { return current_; }
    const PrimitiveValue& Current() const { return current_; }

    void Add(int value);
    void Sub(int value);
    // Remembers whether the power stands at the level.
    void ChangeMaxState();

private:
    void OnMaximumChanged(int maximum);

    Pelm::EventSource<int, int> changed_;
    Pelm::Common::Values::IValue<int>& maximum_;
    PrimitiveValue current_;
    bool _isMaximum = false;
    Pelm::ScopedConnection maximumConnection_;
};

}  // namespace Game
