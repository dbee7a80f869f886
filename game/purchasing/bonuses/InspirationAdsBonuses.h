// The rewarded-ad inspiration offer: two inspirations drawn at random (one of
// Ids 2-5, one of 6-9) get 300 s each for an ad. Between offers a wall-clock
// wait runs: 90 s at the start and after a refusal, 180 s after a reward; the
// pair is drawn again each time a wait ends. Not saved: every start waits anew.
#pragma once

#include <memory>
#include <vector>

#include "config/inspirations/FlagInspirationConfig.h"
#include "engine/core/Math.h"
#include "framework/common/Event.h"
#include "framework/time/TimeTimer.h"

namespace Game {
class FlagInspiration;
class Inspiration;
}  // namespace Game

namespace Game::Purchasing::Bonuses {

class InspirationAdsBonuses {
public:
    static constexpr int BonusSeconds = 300;
    static constexpr int _pauseTimeSeconds = 180;
    static constexpr int _canceledPauseTimeSeconds = 90;

    // Checks that the data set has the inspirations the offer draws from
    // (Engine::AssetError otherwise). Without a collection (a store built
    // without a model) the offer has no inspirations and grants nothing.
    explicit InspirationAdsBonuses(Game::Inspiration* inspirations);
    InspirationAdsBonuses(const InspirationAdsBonuses&) = delete;
    InspirationAdsBonuses& operator=(const InspirationAdsBonuses&) = delete;

    // Throws Engine::AssetError unless the inspirations 2 to 9 are among them.
    static void CheckInspirations(
        const std::vector<std::shared_ptr<const Game::Core::Inspirations::Data::FlagInspirationConfig>>& configs);

    Pelm::Event<bool>& AvailableChanged() { return availableChanged_; }
    // The wait is over: the offer can be taken.
    bool IsAvailable() const { return isAvailable_; }
    Pelm::Time::Timer::TimeTimer& WaitingTimer() { return waitingTimer_; }
    Game::FlagInspiration* FirstInspiration() const { return firstInspiration_; }
    Game::FlagInspiration* SecondInspiration() const { return secondInspiration_; }

    // Adds 300 s to both inspirations and waits 180 s. Only while available
    // (false otherwise: nothing granted twice for one offer).
    bool AccrueReward();
    // The wait after a refusal.
    void ResetReward();

private:
    void Pick();
    void SetIsAvailable(bool value);

    Pelm::EventSource<bool> availableChanged_;
    bool isAvailable_ = false;
    Game::Inspiration* inspirations_ = nullptr;
    Engine::Vector2Int _firsBonusInterval{2, 5};
    Engine::Vector2Int _secondBonusInterval{6, 9};
    Game::FlagInspiration* firstInspiration_ = nullptr;
    Game::FlagInspiration* secondInspiration_ = nullptr;
    Pelm::Time::Timer::TimeTimer waitingTimer_;
    Pelm::ScopedConnection started_;
    Pelm::ScopedConnection stopped_;
};

}  // namespace Game::Purchasing::Bonuses
