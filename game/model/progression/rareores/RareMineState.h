// A rare mine on an island region. It follows its region: open (level 1 at
// least, the cycle running) while the region is open, closed (level 0, timer
// stopped) once a prestige closes it. Each completed cycle raises Produced and
// starts the next one with the cycle time of the current level.
#pragma once

#include <memory>

#include "config/rareores/RareOreMiningConfigs.h"
#include "framework/common/Event.h"
#include "framework/time/ProgressTimer.h"
#include "framework/values/Level.h"
#include "framework/values/currencies/ICurrency.h"
#include "framework/values/increments/DoubleLinearIncrement.h"
#include "framework/values/increments/PowerIncrement.h"
#include "game/model/saving/RareOreMiningStateData.h"
#include "game/model/state/ItemCollection.h"

namespace Game {
class IslandRegion;
}

namespace Game::Core::World::RareOres {

class RareMineState {
public:
    // The saved level is clamped to the maximum; a saved running cycle resumes.
    // An open region opens the mine at once.
    RareMineState(const Game::Data::RareMineStateData& data, std::shared_ptr<const Data::RareMineConfig> config,
                  IslandRegion& region);
    RareMineState(const RareMineState&) = delete;
    RareMineState& operator=(const RareMineState&) = delete;

    Pelm::Event<bool>& OpenChanged() { return openChanged_; }
    Pelm::Event<>& Produced() { return produced_; }
    bool IsOpen() const { return isOpen_; }
    int Id() const { return config_->Id; }
    const Data::RareMineConfig& Config() const { return *config_; }
    ::Game::Level& Level() { return level_; }
    // UpgradePrice x CoefUpgradePrice^(level - 1); 0 before the first level.
    PowerIncrement& UpgradePrice() { return upgradePrice_; }
    // ProductionTime + DecreaseProductionTime x (level - 1).
    Pelm::Common::Increments::DoubleLinearIncrement& ProductionTimeInSeconds() { return productionTime_; }
    Pelm::Time::Timer::ProgressTimer& ProductionTimer() { return timer_; }

    // One level for the current price in gold. Refused, spending nothing, at the
    // maximum level or when the gold is short. Saved with the next periodic save.
    bool TryUpgrade(ICurrency<double>& gold);
    // Free and unlimited: a twentieth of the cycle off the running countdown; a
    // countdown that runs out completes the cycle at once. Nothing while stopped.
    void SpeedUp();

    // An idle countdown is written all zero: nothing of it resumes.
    Game::Data::RareMineStateData GetStateData() const;

private:
    void SetIsOpen(bool isOpen);
    void OnRegionOpened();
    void OnRegionClosed();
    void OnCompleted();

    Pelm::EventSource<bool> openChanged_;
    Pelm::EventSource<> produced_;
    bool isOpen_ = false;
    std::shared_ptr<const Data::RareMineConfig> config_;
    ::Game::Level level_;
    PowerIncrement upgradePrice_;
    Pelm::Common::Increments::DoubleLinearIncrement productionTime_;
    Pelm::Time::Timer::ProgressTimer timer_;
    IslandRegion& region_;
    Pelm::ScopedConnection completedConnection_;
    Pelm::ScopedConnection openedConnection_;
    Pelm::ScopedConnection closedConnection_;
};

// The mines by Id, in the order of their configs. Produced follows any mine's.
class RareMineStateCollection : public ItemCollection<RareMineState> {
public:
    RareMineStateCollection() = default;

    Pelm::Event<>& Produced() { return produced_; }
    void Add(std::unique_ptr<RareMineState> mine);

    Game::Data::RareMineStateCollectionData GetStateData() const;

private:
    Pelm::EventSource<> produced_;
    std::vector<Pelm::ScopedConnection> connections_;
};

}  // namespace Game::Core::World::RareOres
