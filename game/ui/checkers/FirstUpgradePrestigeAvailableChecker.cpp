/*
 * Turns a switch on once the first prestige is within reach: the target region is open, its
 * factory's product is open and the training missions are completed. Init settles the switch at
 * once where it can, and subscribes to the three events only while a condition is unmet. Each
 * event rechecks all three conditions together, so the order in which they are met doesn't matter.
 */
#include "game/ui/checkers/FirstUpgradePrestigeAvailableChecker.h"

#include <string>

#include "engine/core/Debug.h"
#include "game/model/economy/factories/Factory.h"
#include "game/model/economy/factories/Production.h"
#include "game/model/economy/island/Island.h"
#include "game/model/economy/island/IslandRegion.h"
#include "game/model/economy/island/Prestige.h"
#include "game/model/economy/island/RegionCollection.h"
#include "game/model/economy/products/Product.h"
#include "game/model/progression/missions/MissionChainState.h"
#include "game/model/progression/missions/MissionStateCollection.h"
#include "game/model/state/GameInfo.h"

namespace Game::Checkers {

void FirstUpgradePrestigeAvailableChecker::Init() {
    Game::GameInfo* gameInfo = Game::GameInfo::Instance();
    if (!gameInfo) return;
    Game::Island& island = *gameInfo->Island();
    _prestige = &island.Prestige();
    _islandRegion = island.Regions().GetItem(_targetIslandRegionId);
    _trainingMissions = &island.Missions().TrainingMissions();
    auto* available = _availableSwitch.get();
    // Above level 1 the three conditions no longer count. This comes before the region check, so
    // at level 2 a missing region neither logs an error nor turns the switch off.
    if (_prestige->CurrentPrestige().Level().Value() > 1) {
        if (available) available->SetState(true);
        return;
    }
    if (_islandRegion == nullptr) {
        // Without its region the first prestige never comes within reach; the switch stays off.
        Engine::Debug::LogError("FirstUpgradePrestigeAvailableChecker: no island region " +
                                std::to_string(_targetIslandRegionId));
        if (available) available->SetState(false);
        return;
    }
    if (Reached()) {
        if (available) available->SetState(true);
        return;
    }
    // Set explicitly, so the switch doesn't keep whatever state it had before Init while the
    // conditions are pending.
    if (available) available->SetState(false);
    regionOpened_ = _islandRegion->Opened().Subscribe([this](Game::IslandRegion&) { Check(); });
    productOpened_ =
        _islandRegion->Factory().Production().Product().Opened().Subscribe([this](Game::Product&) { Check(); });
    chainCompleted_ = _trainingMissions->Completed().Subscribe([this] { Check(); });
}

bool FirstUpgradePrestigeAvailableChecker::Reached() const {
    return _islandRegion->IsOpen() && _islandRegion->Factory().Production().Product().IsOpen() &&
           _trainingMissions->IsCompleted();
}

void FirstUpgradePrestigeAvailableChecker::Check() {
    if (_islandRegion == nullptr) return;
    const bool reached = Reached();
    if (auto* available = _availableSwitch.get()) available->SetState(reached);
    // With region and product open but the missions unfinished, the result is false and listening
    // goes on; the missions' Completed then makes it true and ends it.
    if (reached) Unsubscribe();
}

// Once on, nothing is listened to any more.
void FirstUpgradePrestigeAvailableChecker::Destroy() { Unsubscribe(); }

void FirstUpgradePrestigeAvailableChecker::Unsubscribe() {
    regionOpened_.Disconnect();
    productOpened_.Disconnect();
    chainCompleted_.Disconnect();
}

}  // namespace Game::Checkers
