/*
 * Keeps the chosen volume within its limits and reports changes of volume or maximum through one
 * event.
 */
#include "game/model/economy/staff/Sales.h"

#include <algorithm>

#include "engine/core/Numbers.h"

namespace Game {

// maximum_ must be built before current_, which is clamped to it: with a maximum of 30, a saved 45
// loads as 30. The inner max keeps the clamp's upper bound from falling below 0.
Sales::Sales(IUpgradable& level, std::int64_t current, int baseValue, int increase)
    : maximum_(level, baseValue, increase),
      current_(std::clamp<std::int64_t>(current, 0, std::max<std::int64_t>(maximum_.Value(), 0))) {
    maximumConnection_ = maximum_.ValueChanged().Subscribe([this](std::int64_t) { RaiseChanged(); });
    currentConnection_ = current_.ValueChanged().Subscribe([this](std::int64_t) { RaiseChanged(); });
}

void Sales::RaiseChanged() {
    changed_.Raise(current_.Value(), maximum_.Value());
}

void Sales::Add(int value) {
    current_.Set(std::min(Engine::SaturatingAdd<std::int64_t>(current_.Value(), value), maximum_.Value()));
}

void Sales::Sub(int value) {
    current_.Set(std::max<std::int64_t>(0, Engine::SaturatingSub<std::int64_t>(current_.Value(), value)));
}

}  // namespace Game
