/*
 * Builds the ores, the mines and the warehouse upgrade from their configs and the saved state,
 * then links them. A completed mine cycle reaches OnProduced through the mine collection and makes
 * the ores roll. The upgrade's capacity multiplier is lent to each ore's storage, so it is added
 * once all parts exist and taken back in the destructor.
 */
#include "game/model/progression/rareores/RareOreMiningState.h"

#include <set>

#include "config/warehouses/WarehouseConfig.h"
#include "game/model/economy/island/IslandRegion.h"
#include "game/model/economy/island/RegionCollection.h"
#include "game/model/economy/warehouses/Warehouse.h"
#include "game/model/saving/SavingGame.h"

namespace Game::Core::World::RareOres {

RareOreMiningState::RareOreMiningState(const Game::Data::RareOreMiningStateData& stateData,
                                       RegionCollection& regions, Warehouse& warehouse) {
    // Every asset is loaded and checked before any part is built.
    std::set<int> regionIds;
    for (const IslandRegion& region : regions) regionIds.insert(region.Id());
    const auto oreConfigs = Data::RareOreConfig::LoadAll();
    const auto mineConfigs = Data::RareMineConfig::LoadAll(regionIds);
    auto warehouseConfig =
        Warehouses::Data::WarehouseConfig::Load(Data::Paths::RareOresWarehouse, CatalogueOf(warehouse));

    rareOres_ = std::make_unique<RareOreStateCollection>(stateData.RareOres, oreConfigs);

    rareMines_ = std::make_unique<RareMineStateCollection>();
    for (const auto& config : mineConfigs) {
        // A config without a saved entry keeps this blank data, and a saved entry without a config
        // is dropped. Among entries with the same Id the first counts.
        Game::Data::RareMineStateData saved{};
        for (const auto& entry : stateData.RareMines.Content)
            if (entry.Id == config->Id) {
                saved = entry;
                break;
            }
        // RegionIdToOpen must name a region of the collection, as the result of the lookup is
        // dereferenced at once.
        rareMines_->Add(std::make_unique<RareMineState>(saved, config, *regions.GetItem(config->RegionIdToOpen)));
    }

    // A copy, because stateData is const and the deliveries may have to be cleared before
    // StartFillProducts reads them.
    Game::Data::WarehouseUpgradeData savedUpgrade = stateData.WarehouseUpgrade;
    warehouseUpgrade_ =
        std::make_unique<::Game::WarehouseUpgrade>(savedUpgrade, std::move(warehouseConfig), warehouse);
    // Deliveries saved for another level belong to no requirement of this one.
    if (warehouseUpgrade_->Level().Value() != savedUpgrade.Level) savedUpgrade.InvestmentProducts = {};
    warehouseUpgrade_->StartFillProducts(savedUpgrade);

    // Subscribed after the mines are built, so nothing raised during their construction can roll
    // the ores.
    producedConnection_ = rareMines_->Produced().Subscribe([this] { OnProduced(); });
    for (RareOreState& ore : *rareOres_)
        ore.Storage().Capacity().BoosterGroup().Add(warehouseUpgrade_->MultiplierCapacity());
}

// Members are destroyed in reverse order of declaration, so the upgrade would go while the ores
// still live.
RareOreMiningState::~RareOreMiningState() {
    // The ores' capacity groups let go of the warehouse's booster before it goes.
    for (RareOreState& ore : *rareOres_)
        ore.Storage().Capacity().BoosterGroup().Remove(warehouseUpgrade_->MultiplierCapacity());
}

void RareOreMiningState::OnProduced() {
    // The roll comes before the save request, so units just won are already in the state. Without
    // a SavingGame the ores still roll.
    rareOres_->TryToGetOres();
    if (Saving::SavingGame* saver = Saving::SavingGame::Instance()) saver->Save(false);
}

Game::Data::RareOreMiningStateData RareOreMiningState::GetStateData() const {
    return {rareOres_->GetStateData(), rareMines_->GetStateData(), warehouseUpgrade_->GetData()};
}

}  // namespace Game::Core::World::RareOres
