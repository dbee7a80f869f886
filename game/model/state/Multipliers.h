// The quantity step last chosen on each selector of the economy screens.
#pragma once

#include "framework/values/PrimitiveValue.h"
#include "game/model/saving/MultipliersData.h"

namespace Game {

// Each selector has its own independent value, filled from the record at construction. Screens
// change a value through its accessor, and GetData reads whatever is current at that moment.
class Multipliers {
public:
    explicit Multipliers(const Data::MultipliersData& data);
    // The accessors hand out references into this object; a copy would hold separate values, and
    // changes made through the earlier references would not reach it.
    Multipliers(const Multipliers&) = delete;
    Multipliers& operator=(const Multipliers&) = delete;

    // Like the accessors below, returns the member itself through its settable interface, so a
    // write here is what the next GetData saves. The reference is valid as long as this object
    // lives.
    PelmLibrary::ISettable<int>& Improvements() { return improvements_; }
    PelmLibrary::ISettable<int>& WarehouseProducts() { return warehouseProducts_; }
    PelmLibrary::ISettable<int>& ResearchProducts() { return researchProducts_; }
    PelmLibrary::ISettable<int>& Expeditions() { return expeditions_; }
    PelmLibrary::ISettable<int>& ExpeditionManager() { return expeditionManager_; }
    PelmLibrary::ISettable<int>& RushProductionOrder() { return rushProductionOrder_; }
    PelmLibrary::ISettable<int>& ProductionOrder() { return productionOrder_; }
    PelmLibrary::ISettable<int>& UpgradeProduction() { return upgradeProduction_; }
    PelmLibrary::ISettable<int>& SellProducts() { return sellProducts_; }
    PelmLibrary::ISettable<int>& ManagementProduction() { return managementProduction_; }
    PelmLibrary::ISettable<int>& FactoryReserveStock() { return factoryReserveStock_; }
    PelmLibrary::ISettable<int>& ManagementMerchant() { return managementMerchant_; }
    PelmLibrary::ISettable<int>& RareOreCrafting() { return rareOreCrafting_; }

    Data::MultipliersData GetData() const;

private:
    // A new selector needs a member here, an accessor, a constructor initialiser and an entry at
    // the right position in GetData.
    PrimitiveValue improvements_;
    PrimitiveValue warehouseProducts_;
    PrimitiveValue researchProducts_;
    PrimitiveValue expeditions_;
    PrimitiveValue expeditionManager_;
    PrimitiveValue rushProductionOrder_;
    PrimitiveValue productionOrder_;
    PrimitiveValue upgradeProduction_;
    PrimitiveValue sellProducts_;
    PrimitiveValue managementProduction_;
    PrimitiveValue factoryReserveStock_;
    PrimitiveValue managementMerchant_;
    PrimitiveValue rareOreCrafting_;
};

}  // namespace Game
