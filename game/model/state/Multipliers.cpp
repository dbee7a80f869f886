/*
 * Copies the thirteen selector steps from the save record into settable values and collects them
 * back into a record for saving.
 */
#include "game/model/state/Multipliers.h"

namespace Game {

Multipliers::Multipliers(const Data::MultipliersData& data)
    : improvements_(data.Improvements),
      warehouseProducts_(data.WarehouseProducts),
      researchProducts_(data.ResearchProducts),
      expeditions_(data.Expeditions),
      expeditionManager_(data.ExpeditionManager),
      rushProductionOrder_(data.RushProductionOrder),
      productionOrder_(data.ProductionOrder),
      upgradeProduction_(data.UpgradeProduction),
      sellProducts_(data.SellProducts),
      managementProduction_(data.ManagementProduction),
      factoryReserveStock_(data.FactoryReserveStock),
      managementMerchant_(data.ManagementMerchant),
      rareOreCrafting_(data.RareOreCrafting) {}

Data::MultipliersData Multipliers::GetData() const {
    // The values are matched to the record's fields by position, not by name, so this order must
    // follow the field order of MultipliersData. Two swapped entries of the same type would still
    // compile, and each selector would come back with the other's step after a load.
    return Data::MultipliersData{
        improvements_.Value(),        warehouseProducts_.Value(),    researchProducts_.Value(),
        expeditions_.Value(),         expeditionManager_.Value(),    rushProductionOrder_.Value(),
        productionOrder_.Value(),     upgradeProduction_.Value(),    sellProducts_.Value(),
        managementProduction_.Value(), factoryReserveStock_.Value(), managementMerchant_.Value(),
        rareOreCrafting_.Value(),
    };
}

}  // namespace Game
