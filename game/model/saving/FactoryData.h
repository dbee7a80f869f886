// A factory's save slice: its production and its staff.
#pragma once

#include <cstdint>

#include "engine/data/Record.h"
#include "framework/time/ProgressTimerData.h"
#include "game/model/saving/FactoryStaffData.h"

namespace Game::Data {

// Timer and Reserved keep a batch that was running when the game closed, so
// it resumes at the next start instead of losing the ingredients it took.
// Saves without them load as "no batch running".
struct ProductionCycleStateData {
    int Power = 0;
    Pelm::Time::Timer::Data::ProgressTimerData Timer;
    std::int64_t Reserved = 0;  // units the running batch will deliver
};
ISLE_RECORD(ProductionCycleStateData, Power, Timer, Reserved);

struct ProductionData {
    int ProductId = 0;
    int Level = 0;
    bool IsWorking = false;
    ProductionCycleStateData ProductionCycle;
    int ProductionCapacity = 0;  // always written 0, never read
};
ISLE_RECORD(ProductionData, ProductId, Level, IsWorking, ProductionCycle, ProductionCapacity);

struct FactoryData {
    int Id = 0;
    ProductionData Production;
    FactoryMerchantCollectionData Merchants;
    FactoryManagerCollectionData Managers;
};
ISLE_RECORD(FactoryData, Id, Production, Merchants, Managers);

}  // namespace Game::Data
