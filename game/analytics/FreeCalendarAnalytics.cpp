/*
 * Sends two events whenever the calendar reports a received day: the plain name, then the name
 * with a day count.
 */
#include "game/analytics/FreeCalendarAnalytics.h"

#include "framework/services/analytics/AnalyticsService.h"
#include "game/purchasing/FreeCalendar.h"

namespace Game::Analytics {

FreeCalendarAnalytics::FreeCalendarAnalytics(Game::Purchasing::FreeCalendar& freeCalendar)
    : _freeCalendar(freeCalendar) {
    received_ = _freeCalendar.Received().Subscribe([this] { OnReceived(); });
}

void FreeCalendarAnalytics::OnReceived() {
    Pelm::Analytics::AnalyticsService::Track(EventName);
    // The count is read at this moment, not passed by the event; 3 gives free_calendar_3.
    Pelm::Analytics::AnalyticsService::Track(EventName + "_" + std::to_string(_freeCalendar.DaysReceived()));
}

}  // namespace Game::Analytics
