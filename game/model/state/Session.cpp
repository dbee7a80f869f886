/*
 * Restores the session and decides during construction whether it is the first of the day.
 */
#include "game/model/state/Session.h"

#include "engine/time/Clock.h"

namespace Game {

// A LastDay of 0 means no day was saved; starting five days back makes the comparison below see a
// new day.
Session::Session(const Data::SessionData& data)
    : lastDay_(data.LastDay != 0 ? Engine::DateTime::FromFileTime(data.LastDay) : Engine::Clock::Now().AddDays(-5)),
      isCurrentSession_(data.IsCurrentSession),
      isFirstForCurrentDay_(data.IsFirstForCurrentDay) {
    const Engine::DateTime today = Engine::Clock::Today();
    if (lastDay_ != today) {
        isFirstForCurrentDay_ = true;
        lastDay_ = today;
    }
}

Data::SessionData Session::GetData() const {
    Data::SessionData data;
    data.LastDay = lastDay_.ToFileTime();
    // Written as false because this day is now counted: a reload today keeps false, and one on
    // another day sets it to true in the constructor.
    data.IsFirstForCurrentDay = false;
    data.IsCurrentSession = isCurrentSession_;
    return data;
}

}  // namespace Game
