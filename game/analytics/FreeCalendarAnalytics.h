// Every claim of a free-calendar day: "free_calendar", then
// "free_calendar_{days received}" (0 after the cycle's last day).
#pragma once

#include <string>

#include "framework/common/Event.h"

namespace Game::Purchasing {
class FreeCalendar;
}

namespace Game::Analytics {

class FreeCalendarAnalytics {
public:
    static inline const std::string EventName = "free_calendar";

    explicit FreeCalendarAnalytics(Game::Purchasing::FreeCalendar& freeCalendar);
    FreeCalendarAnalytics(const FreeCalendarAnalytics&) = delete;
    FreeCalendarAnalytics& operator=(const FreeCalendarAnalytics&) = delete;

private:
    void OnReceived();

    Game::Purchasing::FreeCalendar& _freeCalendar;
    Pelm::ScopedConnection received_;
};

}  // namespace Game::Analytics
