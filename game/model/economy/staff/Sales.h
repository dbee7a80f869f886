// A merchant's sales volume per sale: chosen by the player between 0 and a
// maximum of SalesPerLevel x level. A level-up raises the maximum, never the
// chosen volume.
#pragma once

#include <cstdint>

#include "framework/common/Event.h"
#include "framework/values/IUpgradable.h"
#include "framework/values/LongValue.h"
#include "framework/values/increments/LongLinearIncrement.h"

namespace Game {

class Sales {
public:
    // A saved volume outside [0, maximum] is clamped into it.
    Sales(IUpgradable& level, std::int64_t current, int baseValue, int increase);
    Sales(const Sales&) = delete;
    Sales& operator=(const Sales&) = delete;

    // Carries current, maximum; raised whenever either changes.
    Pelm::Event<std::int64_t, std::int64_t>& Changed() { return changed_; }
    IIncrement<std::int64_t>& Maximum() { return maximum_; }
    LongValue& Current() { return current_; }
    const LongValue& Current() const { return current_; }

    void Add(int value);
    void Sub(int value);

private:
    void RaiseChanged();

    Pelm::EventSource<std::int64_t, std::int64_t> changed_;
    LongLinearIncrement maximum_;
    LongValue current_;
    Pelm::ScopedConnection maximumConnection_;
    Pelm::ScopedConnection currentConnection_;
};

}  // namespace Game
