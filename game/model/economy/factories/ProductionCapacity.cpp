/*
 * Holds a value under a moving maximum and remembers in _isMaximum whether the two were equal.
 * That flag decides what a new maximum does: 5 of 5 becomes 6 of 6, while 3 of 5 becomes 3 of 6.
 * Add and Sub refresh the flag before they raise the event.
 */
#include "game/model/economy/factories/ProductionCapacity.h"

#include <algorithm>

#include "engine/core/Numbers.h"

namespace Game {

// The inner max keeps the upper bound from falling below 0, as std::clamp requires.
ProductionCapacity::ProductionCapacity(Pelm::Common::Values::IValue<int>& maximum, int current)
    : maximum_(maximum), current_(std::clamp(current, 0, std::max(maximum.Value(), 0))) {
    ChangeMaxState();
    maximumConnection_ = maximum_.ValueChanged().Subscribe([this](int m) { OnMaximumChanged(m); });
}

void ProductionCapacity::ChangeMaxState() {
    _isMaximum = maximum_.Value() == current_.Value();
}

void ProductionCapacity::Add(int value) {
    current_.SetValue(std::min(Engine::SaturatingAdd(current_.Value(), value), maximum_.Value()));
    ChangeMaxState();
    changed_.Raise(current_.Value(), maximum_.Value());
}

void ProductionCapacity::Sub(int value) {
    current_.SetValue(std::max(0, Engine::SaturatingSub(current_.Value(), value)));
    ChangeMaxState();
    changed_.Raise(current_.Value(), maximum_.Value());
}

void ProductionCapacity::OnMaximumChanged(int maximum) {
    // Both values are then 0 and count as equal, so a later rise of the level to 1 lifts the power
    // to 1 too.
    if (maximum == 0) {
        current_.SetValue(0);
        ChangeMaxState();
    } else if (_isMaximum) {
        current_.SetValue(maximum);
    } else {
        return;
    }
    changed_.Raise(current_.Value(), maximum);
}

}  // namespace Game
