// A timed boost the player keeps in stock and starts one at a time. While its
// wall-clock timer runs, its bonus (the configured value) is on; it keeps
// running while the game is closed.
#pragma once

#include <memory>

#include "config/inspirations/FlagInspirationConfig.h"
#include "engine/time/TimeSpan.h"
#include "framework/boosters/Booster.h"
#include "framework/common/Event.h"
#include "framework/time/TimeTimer.h"
#include "framework/values/currencies/IntCurrency.h"
#include "game/model/saving/FlagInspirationData.h"

namespace Game {

class FlagInspiration {
public:
    FlagInspiration(const Data::FlagInspirationData& data,
                    std::shared_ptr<const Core::Inspirations::Data::FlagInspirationConfig> config);
    // Takes the bonus back out of its kind's global group, should the distribution have put it there.
    ~FlagInspiration();
    FlagInspiration(const FlagInspiration&) = delete;
    FlagInspiration& operator=(const FlagInspiration&) = delete;

    // Raised when the timer starts from idle; adding time to a running one raises nothing.
    Pelm::Event<FlagInspiration&>& Activated() { return activated_; }
    // Raised whenever the timer stops.
    Pelm::Event<FlagInspiration&>& Deactivated() { return deactivated_; }

    const Core::Inspirations::Data::FlagInspirationConfig& Config() const { return *config_; }
    IBooster& Bonus() { return bonus_; }
    ICurrency<int>& InStock() { return inStock_; }
    Pelm::Time::Timer::TimeTimer& Timer() { return timer_; }

    // Adds the configured duration.
    void Activate();
    void Add(Engine::TimeSpan time);
    void Add(float seconds);
    bool IsActive() const { return timer_.IsActive(); }
    // While the timer is idle: bonus off, Deactivated, true. While it runs: false, nothing changes.
    [[nodiscard]] bool TryDeactivated();

    Data::FlagInspirationData GetData() const;

private:
    Pelm::EventSource<FlagInspiration&> activated_;
    Pelm::EventSource<FlagInspiration&> deactivated_;
    std::shared_ptr<const Core::Inspirations::Data::FlagInspirationConfig> config_;
    Booster bonus_;
    IntCurrency inStock_;
    Pelm::Time::Timer::TimeTimer timer_;
    Pelm::ScopedConnection startedConnection_;
    Pelm::ScopedConnection stoppedConnection_;
};

}  // namespace Game
