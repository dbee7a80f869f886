// Calendar steps on local date-times. Each result is local midnight at the
// start of the day found; the steps walk the calendar, not 24-hour spans, so a
// daylight-saving change in between moves no result off its day.
#pragma once

#include "engine/time/DateTime.h"

namespace PelmLibrary::Common::DateTimeExtension {

// Midnight of the day after date's day.
Engine::DateTime NextDay(Engine::DateTime date);
// Midnight of the first Monday strictly after date's day.
Engine::DateTime NextWeek(Engine::DateTime date);
// Midnight of the first day of the month after date's month.
Engine::DateTime NextMonth(Engine::DateTime date);

}  // namespace PelmLibrary::Common::DateTimeExtension
