// The saved form of the two timed upgrades (warehouse capacity and research
// speed): the level, the wall-clock timer and the goods delivered so far.
#pragma once

#include "engine/data/Record.h"
#include "framework/time/TimerData.h"
#include "game/model/saving/InvestmentProductData.h"

namespace Game::Data {

struct WarehouseUpgradeData {
    int Level = 0;
    Pelm::Time::Timer::Data::TimerData UpgradeTimer;
    InvestmentProductGroupData InvestmentProducts;
};
ISLE_RECORD(WarehouseUpgradeData, Level, UpgradeTimer, InvestmentProducts);

struct ResearchUpgradeData {
    int Level = 0;
    Pelm::Time::Timer::Data::TimerData UpgradeTimer;
    InvestmentProductGroupData InvestmentProducts;
};
ISLE_RECORD(ResearchUpgradeData, Level, UpgradeTimer, InvestmentProducts);

}  // namespace Game::Data
