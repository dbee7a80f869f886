// The free calendar: a cycle of numbered days, each with a configured reward.
// One day is claimed at a time; each claim starts (or lengthens) a wall-clock
// cooldown, and no day can be claimed while it runs. A new game waits 20
// minutes for its first day.
#pragma once

#include <memory>
#include <vector>

#include "config/purchasing/FreeCalendarConfig.h"
#include "framework/common/Event.h"
#include "framework/time/TimeTimer.h"
#include "game/model/saving/PurchasesData.h"

namespace Game::Purchasing {

class FreeCalendar {
public:
    using Config = Data::FreeCalendarConfig;
    using Configs = std::vector<std::shared_ptr<const Config>>;

    static constexpr int _intervalMinutes = 480;
    static constexpr int FirstWaitMinutes = 20;

    // Loads the days (a broken set throws Engine::AssetError).
    explicit FreeCalendar(const Game::Data::FreeCalendarSavedData& data);
    // The days given, at least one, ordered by Day.
    FreeCalendar(const Game::Data::FreeCalendarSavedData& data, Configs configs);
    FreeCalendar(const FreeCalendar&) = delete;
    FreeCalendar& operator=(const FreeCalendar&) = delete;

    // Raised after each claim, before Changed.
    Pelm::Event<>& Received() { return received_; }
    // The day to claim changed (after each claim).
    Pelm::Event<FreeCalendar&>& Changed() { return changed_; }

    const Config& Current() const { return *configs_[static_cast<std::size_t>(daysReceived_)]; }
    int TotalDaysReceived() const { return totalDaysReceived_; }
    // Claims in the current cycle: 0 ... number of days - 1.
    int DaysReceived() const { return daysReceived_; }
    Pelm::Time::Timer::TimeTimer& Timer() { return timer_; }
    // While the cooldown is idle.
    bool CanReceive() const { return !timer_.IsActive(); }

    Configs::const_iterator begin() const { return configs_.begin(); }
    Configs::const_iterator end() const { return configs_.end(); }
    std::size_t size() const { return configs_.size(); }

    // Records one claim and starts the cooldown; refused (false, nothing
    // changes) while the cooldown runs. The caller grants the reward first
    // only when this is possible (CanReceive).
    bool OnBonusRecived();
    // Selects Current; a count beyond the last day starts the cycle again.
    void SetConfig();

    Game::Data::FreeCalendarSavedData GetData() const;

private:
    Pelm::EventSource<> received_;
    Pelm::EventSource<FreeCalendar&> changed_;
    Configs configs_;
    int totalDaysReceived_ = 0;
    int daysReceived_ = 0;
    Pelm::Time::Timer::TimeTimer timer_;
};

}  // namespace Game::Purchasing
