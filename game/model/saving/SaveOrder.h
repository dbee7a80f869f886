// Which of two records of one game (the same Guid) is the later one.
//
// Play time only grows while a game is played, so the record played longer is
// the later, whatever the clock said when each was written: a clock set back,
// or a run on virtual time ahead of the real clock, must not make the newest
// progress lose to an older copy. The save dates only break a tie.
#pragma once

#include <cstdint>

#include "game/model/saving/GameInfoStateData.h"

namespace Game::Core::Saving {

// True when (playA, dateA) is strictly later than (playB, dateB).
constexpr bool PlayedLater(std::int64_t playA, std::int64_t dateA, std::int64_t playB, std::int64_t dateB) {
    return playA != playB ? playA > playB : dateA > dateB;
}

inline bool PlayedLater(const Game::Data::GameInfoStateData& a, const Game::Data::GameInfoStateData& b) {
    return PlayedLater(a.SystemData.TotalPlayTime, a.SystemData.DateSaved, b.SystemData.TotalPlayTime,
                       b.SystemData.DateSaved);
}

}  // namespace Game::Core::Saving
