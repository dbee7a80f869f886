// The free daily chest: it can be taken once per local calendar day (a new
// game can take it at once). The screens decide when to offer it.
#pragma once

#include "engine/time/DateTime.h"
#include "framework/common/Event.h"
#include "game/model/saving/PurchasesData.h"

namespace Game {

class FreeDailyChest {
public:
    explicit FreeDailyChest(const Game::Data::FreeDailyChestData& data);
    FreeDailyChest(const FreeDailyChest&) = delete;
    FreeDailyChest& operator=(const FreeDailyChest&) = delete;

    // Raised when the chest is taken.
    Pelm::Event<>& Recived() { return recived_; }
    // The day the chest was last taken (midnight of that day after a claim).
    Engine::DateTime DateDayRecived() const { return dateDayRecived_; }
    // Chests taken, from 1; kept and saved.
    int Day() const { return day_; }
    // Whether the chest was taken on today's local date.
    bool IsReceivedToday() const;

    void Recive();

    Game::Data::FreeDailyChestData GetData() const { return {dateDayRecived_.ToFileTime(), day_}; }

private:
    Pelm::EventSource<> recived_;
    Engine::DateTime dateDayRecived_;
    int day_ = 1;
};

}  // namespace Game
