#include "game/purchasing/FreeDailyChest.h"

#include "engine/time/Clock.h"

namespace Game {

FreeDailyChest::FreeDailyChest(const Game::Data::FreeDailyChestData& data)
    // A new game: days ago, so the chest is there at once.
    : dateDayRecived_(data.DateRecived != 0 ? Engine::DateTime::FromFileTime(data.DateRecived)
                                            : Engine::Clock::Now().AddDays(-5)),
      day_(data.Day != 0 ? data.Day : 1) {}

bool FreeDailyChest::IsReceivedToday() const { return dateDayRecived_.Date() == Engine::Clock::Today(); }

void FreeDailyChest::Recive() {
    dateDayRecived_ = Engine::Clock::Today();
    ++day_;
    recived_.Raise();
}

}  // namespace Game
