/*
 * Runs the claim cycle of the calendar on two counters and one timer. The total only grows with
 * claims, while the cycle count doubles as the index of the current day and is kept in range by
 * SetConfig after loading and after each claim.
 */
#include "game/purchasing/FreeCalendar.h"

#include <stdexcept>
#include <utility>

#include "engine/time/Clock.h"

namespace Game::Purchasing {

FreeCalendar::FreeCalendar(const Game::Data::FreeCalendarSavedData& data) : FreeCalendar(data, Config::LoadAll()) {}

FreeCalendar::FreeCalendar(const Game::Data::FreeCalendarSavedData& data, Configs configs)
    : configs_(std::move(configs)), totalDaysReceived_(data.TotalDaysReceived), daysReceived_(data.DaysReceived) {
    // Current() indexes the list unchecked, so an empty one is refused here.
    if (configs_.empty()) throw std::invalid_argument("FreeCalendar: the calendar needs at least one day");
    Pelm::Time::Timer::Data::TimerData timer = data.Timer;
    if (timer.EndDate == 0) {
        // A new game: the first day comes a little after the start.
        timer.IsActive = true;
        timer.EndDate = Engine::Clock::Now().AddMinutes(FirstWaitMinutes).ToFileTime();
    }
    timer_.Add(timer);
    SetConfig();
}

void FreeCalendar::SetConfig() {
    // Also a damaged count below zero starts the cycle again.
    if (daysReceived_ < 0 || daysReceived_ > static_cast<int>(configs_.size()) - 1) daysReceived_ = 0;
}

bool FreeCalendar::OnBonusRecived() {
    if (!CanReceive()) return false;
    ++totalDaysReceived_;
    ++daysReceived_;
    // With 7 days, claiming the last raises the count from 6 to 7, which wraps to 0.
    SetConfig();
    // 480 minutes become 28800 seconds. Counters and cooldown are updated before the events, so
    // handlers see the next day.
    timer_.Add(_intervalMinutes * 60.0);
    received_.Raise();
    changed_.Raise(*this);
    return true;
}

Game::Data::FreeCalendarSavedData FreeCalendar::GetData() const {
    return {totalDaysReceived_, daysReceived_, timer_.GetData()};
}

}  // namespace Game::Purchasing
