// The rare-ore mining save slice: ore stocks with their timed drop bonus, the
// mines, and the rare-ore warehouse upgrade.
#pragma once

#include <vector>

#include "engine/data/Record.h"
#include "framework/time/ProgressTimerData.h"
#include "game/model/saving/TemporaryBonusData.h"
#include "game/model/saving/WarehouseUpgradeData.h"

namespace Game::Data {

struct RareOreStateData {
    int Id = 0;
    int Count = 0;  // units in storage
};
ISLE_RECORD(RareOreStateData, Id, Count);

struct RareOreStateCollectionData {
    TemporaryBonusData TemporaryBonus;
    std::vector<RareOreStateData> Content;
};
ISLE_RECORD(RareOreStateCollectionData, TemporaryBonus, Content);

struct RareMineStateData {
    int Id = 0;
    int Level = 0;
    Pelm::Time::Timer::Data::ProgressTimerData ProductionTimer;
};
ISLE_RECORD(RareMineStateData, Id, Level, ProductionTimer);

struct RareMineStateCollectionData {
    std::vector<RareMineStateData> Content;
};
ISLE_RECORD(RareMineStateCollectionData, Content);

struct RareOreMiningStateData {
    RareOreStateCollectionData RareOres;
    RareMineStateCollectionData RareMines;
    WarehouseUpgradeData WarehouseUpgrade;
};
ISLE_RECORD(RareOreMiningStateData, RareOres, RareMines, WarehouseUpgrade);

}  // namespace Game::Data
