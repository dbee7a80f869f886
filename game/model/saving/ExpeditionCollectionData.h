// The expeditions' save slice: the current expedition and the manager offers.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/data/Record.h"
#include "framework/time/TimerData.h"
#include "game/model/saving/InvestmentProductData.h"

namespace Game::Data {

// Plain records nested by value, with the expedition and its managers kept side by side under one
// root. Each ISLE_RECORD line names its struct's fields in declaration order, so a new field has
// to be added in both places. The defaults describe a state with no active manager and no offers.
struct ExpeditionSavedData {
    bool IsAvailable = false;  // always written false, never read
    int ExpeditionId = 0;
    Pelm::Time::Timer::Data::TimerData ExecutionTimer;
    InvestmentProductGroupData InvestmentProducts;
};
ISLE_RECORD(ExpeditionSavedData, IsAvailable, ExpeditionId, ExecutionTimer, InvestmentProducts);

// Only points at the active manager; investment volume and priority are kept in the offers.
struct ActiveExpeditionManagerData {
    int Id = 0;  // the active manager's configuration Id, 0 when none
    bool IsWorking = false;
};
ISLE_RECORD(ActiveExpeditionManagerData, Id, IsWorking);

// Has no Id of its own: the offer around it tells whose settings these are.
struct ExpeditionManagerData {
    std::int64_t InvestmentVolume = 0;
    bool IsStandartPriority = false;
};
ISLE_RECORD(ExpeditionManagerData, InvestmentVolume, IsStandartPriority);

struct ExpeditionManagerOfferData {
    int Id = 0;
    bool IsPurchased = false;
    ExpeditionManagerData Manager;
};
ISLE_RECORD(ExpeditionManagerOfferData, Id, IsPurchased, Manager);

struct ExpeditionManagerCollectionData {
    ActiveExpeditionManagerData ActiveManager;
    std::vector<ExpeditionManagerOfferData> ManagerOffers;  // ascending offer Id
};
ISLE_RECORD(ExpeditionManagerCollectionData, ActiveManager, ManagerOffers);

struct ExpeditionCollectionData {
    ExpeditionSavedData Expedition;
    ExpeditionManagerCollectionData Managers;
};
ISLE_RECORD(ExpeditionCollectionData, Expedition, Managers);

}  // namespace Game::Data
