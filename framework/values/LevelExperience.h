// The 64-bit twin of Experience, with its own Fibonacci target and exact spends.
#pragma once

#include <cstdint>

#include "framework/common/Event.h"
#include "framework/values/Level.h"
#include "framework/values/currencies/ICurrency.h"
#include "framework/values/currencies/LongCurrency.h"
#include "framework/values/increments/IIncrement.h"
#include "framework/values/increments/LongFibonacciIncrement.h"

namespace Game {

class LevelExperience {
public:
    // Starting points that already cover the target level up during construction.
    LevelExperience(Level& level, std::int64_t current, int baseValue, int increase);
    LevelExperience(const LevelExperience&) = delete;
    LevelExperience& operator=(const LevelExperience&) = delete;

    // Carries current, then target; a change of either raises it.
    Pelm::Event<std::int64_t, std::int64_t>& Changed() { return changed_; }
    IIncrement<std::int64_t>& Target() { return target_; }
    // Points changed directly through this raise Changed but do not level up until the next Add or
    // level change.
    ICurrency<std::int64_t>& Current() { return current_; }

    void Add(std::int64_t count);

private:
    Pelm::EventSource<std::int64_t, std::int64_t> changed_;
    // Built on the level before the constructor subscribes this object to it.
    LongFibonacciIncrement target_;
    LongCurrency current_;
    // Not owned: the level must outlive this object.
    Level& level_;
    // Declared last, so the subscriptions are destroyed before the members their handlers use.
    Pelm::ScopedConnection levelConnection_;
    Pelm::ScopedConnection targetConnection_;
    Pelm::ScopedConnection currentConnection_;
};

}  // namespace Game
