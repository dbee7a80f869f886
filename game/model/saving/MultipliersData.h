// The quantity step last chosen on each selector of the economy screens (an index).
#pragma once

#include "engine/data/Record.h"

namespace Game::Data {

struct MultipliersData {
    int Improvements = 0;
    int WarehouseProducts = 0;
    int ResearchProducts = 0;
    int Expeditions = 0;
    int ExpeditionManager = 0;
    int RushProductionOrder = 0;
    int ProductionOrder = 0;
    int UpgradeProduction = 0;
    int SellProducts = 0;
    int ManagementProduction = 0;
    int FactoryReserveStock = 0;
    int ManagementMerchant = 0;
    int RareOreCrafting = 0;
};
ISLE_RECORD(MultipliersData, Improvements, WarehouseProducts, ResearchProducts, Expeditions, ExpeditionManager,
            RushProductionOrder, ProductionOrder, UpgradeProduction, SellProducts, ManagementProduction,
            FactoryReserveStock, ManagementMerchant, RareOreCrafting);

}  // namespace Game::Data
