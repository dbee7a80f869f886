/*
 * Ties the level, the open flag and the countdown of a mine to its region. The region's Opened and
 * Closed drive two handlers, and the timer's Completed starts the next countdown, so cycles repeat
 * until the region closes. The collection passes on each mine's Produced as its own.
 */
#include "game/model/progression/rareores/RareMineState.h"

#include <algorithm>

#include "game/model/economy/island/IslandRegion.h"

namespace Game::Core::World::RareOres {

// The price and the cycle time are built on level_, so level_ must stay declared before them.
RareMineState::RareMineState(const Game::Data::RareMineStateData& data,
                             std::shared_ptr<const Data::RareMineConfig> config, IslandRegion& region)
    : config_(std::move(config)),
      level_(std::min(data.Level, config_->MaximumLevel), config_->MaximumLevel),
      upgradePrice_(level_, config_->UpgradePrice, config_->CoefUpgradePrice),
      productionTime_(level_, config_->ProductionTime, config_->DecreaseProductionTime, false),
      timer_(data.ProductionTimer),
      region_(region) {
    completedConnection_ = timer_.Completed().Subscribe([this] { OnCompleted(); });
    openedConnection_ = region_.Opened().Subscribe([this](IslandRegion&) { OnRegionOpened(); });
    closedConnection_ = region_.Closed().Subscribe([this](IslandRegion&) { OnRegionClosed(); });
    // The region may have opened before the subscription above, so the handler is run by hand. A
    // resumed countdown is already active and is not restarted.
    if (region_.IsOpen()) OnRegionOpened();
}

void RareMineState::SetIsOpen(bool isOpen) {
    if (isOpen_ == isOpen) return;
    isOpen_ = isOpen;
    openChanged_.Raise(isOpen_);
}

void RareMineState::OnRegionOpened() {
    // The level is raised before OpenChanged and before the timer starts, so listeners and the
    // first cycle see level 1, not 0. A saved level of 3 is kept.
    if (level_.Value() <= 0) level_.SetValue(1);
    SetIsOpen(true);
    if (!timer_.IsActive()) timer_.Start(productionTime_.Value(), 0);
}

void RareMineState::OnRegionClosed() {
    if (!isOpen_) return;
    SetIsOpen(false);
    level_.SetValue(0);
    timer_.Stop();
}

void RareMineState::OnCompleted() {
    produced_.Raise();
    timer_.Start(productionTime_.Value(), 0);
}

bool RareMineState::TryUpgrade(ICurrency<double>& gold) {
    if (level_.IsMax()) return false;
    // The maximum is tested first because a successful TrySpend has already taken the gold. The
    // price is that of the level being left: with UpgradePrice 100 and CoefUpgradePrice 2, going
    // from level 3 to 4 costs 400.
    if (!gold.TrySpend(upgradePrice_.Value())) return false;
    level_.Upgrade(1);
    return true;
}

void RareMineState::SpeedUp() {
    // With a cycle time of 600 seconds each call takes off 30, however little is left. The share
    // is taken from the current level's cycle time.
    if (timer_.IsActive()) timer_.Reduce(productionTime_.Value() / 20);
}

Game::Data::RareMineStateData RareMineState::GetStateData() const {
    Game::Data::RareMineStateData data{Id(), level_.Value(), {}};
    if (timer_.IsActive()) data.ProductionTimer = timer_.GetData();
    return data;
}

void RareMineStateCollection::Add(std::unique_ptr<RareMineState> mine) {
    // The id is read before the move empties the pointer.
    const int id = mine->Id();
    RareMineState& added = _items.Add(id, std::move(mine));
    // The connections are members of this class and the mines sit in the base, so the connections
    // are destroyed first.
    connections_.push_back(added.Produced().Subscribe([this] { produced_.Raise(); }));
}

Game::Data::RareMineStateCollectionData RareMineStateCollection::GetStateData() const {
    Game::Data::RareMineStateCollectionData data;
    for (const RareMineState& mine : *this) data.Content.push_back(mine.GetStateData());
    return data;
}

}  // namespace Game::Core::World::RareOres
