// Calendar-day bookkeeping, evaluated once per run when it is built.
#pragma once

#include "engine/time/DateTime.h"
#include "game/model/saving/SessionData.h"

namespace Game {

class Session {
public:
    // A zero LastDay counts as five days ago. A LastDay other than today's
    // local midnight marks this run the first of the day and moves LastDay to today.
    explicit Session(const Data::SessionData& data);

    // IsFirstForCurrentDay is always saved false.
    Data::SessionData GetData() const;

    Engine::DateTime LastDay() const { return lastDay_; }
    void SetLastDay(Engine::DateTime day) { lastDay_ = day; }
    bool IsCurrentSession() const { return isCurrentSession_; }
    void SetIsCurrentSession(bool value) { isCurrentSession_ = value; }
    bool IsFirstForCurrentDay() const { return isFirstForCurrentDay_; }
    void SetIsFirstForCurrentDay(bool value) { isFirstForCurrentDay_ = value; }

private:
    Engine::DateTime lastDay_;
    bool isCurrentSession_ = false;
    bool isFirstForCurrentDay_ = false;
};

}  // namespace Game
