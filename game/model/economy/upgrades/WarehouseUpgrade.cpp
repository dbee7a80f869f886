/*
 * Restores the upgrade in two steps. The constructor brings back level, timer and capacity
 * multiplier, and StartFillProducts then sets up what the reached level still has to collect.
 */
#include "game/model/economy/upgrades/WarehouseUpgrade.h"

namespace Game {

WarehouseUpgrade::WarehouseUpgrade(const Data::WarehouseUpgradeData& savedData,
                                   std::shared_ptr<const Core::Warehouses::Data::WarehouseConfig> config,
                                   Warehouse& warehouse)
    : TimedUpgrade(savedData.Level, config->Upgrades, warehouse), _config(std::move(config)) {
    // The level listener is not attached yet: a level gained while closed builds nothing here.
    if (RestoreTimer(savedData.UpgradeTimer)) Level().Upgrade(1);
    ListenToLevel();
    // Entries below the current level are the completed ones: at level 3, those with Level 1 and 2
    // are added. Stopping at the first higher entry relies on ascending Level order.
    for (const auto& entry : Upgrades()) {
        if (entry.Level >= Level().Value()) break;
        AddToMultiplier(entry.MultiplierCapacity);
    }
}

void WarehouseUpgrade::StartFillProducts(const Data::WarehouseUpgradeData& savedData) {
    if (const auto* entry = FindEntry(Level().Value())) {
        FillRequirements(*entry, savedData.InvestmentProducts.Products);
    } else {
        EndLadder();
        InvestmentProducts().Clear();
    }
}

Data::WarehouseUpgradeData WarehouseUpgrade::GetData() const {
    return {Level().Value(), UpgradeTimer().GetData(), InvestmentData()};
}

}  // namespace Game
