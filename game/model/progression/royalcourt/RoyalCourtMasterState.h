// The master of one court position: its bonuses join the summed parts of
// their global groups while it serves, on a game-time countdown or without
// end. One object for the life of the position.
#pragma once

#include <memory>
#include <vector>

#include "config/bonuses/BonusesConfig.h"
#include "config/royalcourt/RoyalCourtPositionConfig.h"
#include "framework/common/Event.h"
#include "framework/time/ProgressTimer.h"
#include "game/model/saving/RoyalCourtStateData.h"
#include "game/model/state/bonuses/ExtendedBonus.h"

namespace Game::Core::World::RoyalCourt {

class RoyalCourtMasterState {
public:
    // A saved active master is one of the position's masters: the ordinary one
    // when the Id is its, else the premium one. A timed master whose saved
    // countdown no longer runs is cleared at once.
    RoyalCourtMasterState(const Game::Data::RoyalCourtMasterStateData& stateData,
                          const Data::RoyalCourtPositionConfig& position,
                          std::shared_ptr<const Bonuses::Data::BonusesConfig> bonusesConfig);
    // The bonuses leave their groups, silently.
    ~RoyalCourtMasterState();
    RoyalCourtMasterState(const RoyalCourtMasterState&) = delete;
    RoyalCourtMasterState& operator=(const RoyalCourtMasterState&) = delete;

    Pelm::Event<bool>& ActiveChanged() { return activeChanged_; }
    bool IsActive() const { return _isActive; }
    bool IsInfinityHiring() const { return isInfinityHiring_; }
    Pelm::Time::Timer::ProgressTimer& Timer() { return *timer_; }
    const Pelm::Time::Timer::ProgressTimer& Timer() const { return *timer_; }
    // nullptr while no master serves.
    const Data::RoyalCourtMasterConfig* Config() const { return config_; }
    // One per bonus line of the serving master.
    std::vector<const Bonuses::ExtendedBonus*> Bonuses() const;

    // Registers the bonuses; a timed master's countdown starts for its hire time.
    void Set(const Data::RoyalCourtMasterConfig& config);
    // Nothing when no master serves; else the countdown stops and the bonuses go.
    void Clear();
    Game::Data::RoyalCourtMasterStateData GetStateData() const;

private:
    void SetIsActive(bool value);
    void FillBonuses();
    void RemoveBonuses();
    void ListenToCountdown();

    Pelm::EventSource<bool> activeChanged_;
    bool _isActive = false;
    bool isInfinityHiring_ = false;
    std::shared_ptr<const Bonuses::Data::BonusesConfig> bonusesConfig_;
    std::unique_ptr<Pelm::Time::Timer::ProgressTimer> timer_;
    const Data::RoyalCourtMasterConfig* config_ = nullptr;
    struct HiredBonus {
        BonusType type;  // the group it joined
        std::unique_ptr<Bonuses::ExtendedBonus> bonus;
    };
    std::vector<HiredBonus> _bonuses;
    Pelm::ScopedConnection stoppedConnection_;
};

}  // namespace Game::Core::World::RoyalCourt
