/*
 * Gathers pointers to the booster groups that the global bonuses feed, without adding a booster
 * itself. From starts with the shared groups, then fills in what hangs on the island and on the
 * offline earnings. A part the model lacks leaves its pointers null and its lists empty, which the
 * dispatcher has to cope with.
 */
#include "game/model/economy/rewards/BonusTargets.h"

#include "game/model/economy/factories/Factory.h"
#include "game/model/economy/island/Island.h"
#include "game/model/economy/island/IslandRegion.h"
#include "game/model/economy/island/Prestige.h"
#include "game/model/economy/island/RegionCollection.h"
#include "game/model/economy/products/Product.h"
#include "game/model/economy/researches/ResearchCollection.h"
#include "game/model/economy/staff/ActiveFactoryManager.h"
#include "game/model/economy/staff/FactoryManagerExperienceAccrue.h"
#include "game/model/economy/staff/SalesFactoryMerchant.h"
#include "game/model/economy/warehouses/Warehouse.h"
#include "game/model/economy/warehouses/WarehouseProduct.h"
#include "game/model/state/GameInfo.h"
#include "game/model/progression/artifacts/ArtifactStateCollection.h"
#include "game/model/progression/rareores/RareOreStateCollection.h"
#include "game/model/state/OfflineEarnings.h"

namespace Game::Core::Distributors {

// These groups come from static accessors, so no GameInfo is needed and they are set even when the
// model has no island.
BonusTargets BonusTargets::Shared() {
    BonusTargets targets;
    targets.MerchantExperience = &SalesFactoryMerchant::ExperienceBonus();
    targets.MasterExperience = &FactoryManagerExperienceAccrue::ExperienceBonus();
    targets.RareOreDropChance = &World::RareOres::RareOreStateCollection::DroppingChance();
    targets.ArtifactDurability = &World::Artifacts::ArtifactStateCollection::DurabilityBonus().BoosterGroup();
    targets.MerchantProfit = &SalesFactoryMerchant::PriceBonus().BoosterGroup();
    targets.MasterProfit = &ActiveFactoryManager::ProfitBonus();
    return targets;
}

BonusTargets BonusTargets::From(GameInfo& gameInfo) {
    BonusTargets targets = Shared();
    // Without an island the kinds below stay unset. The dispatch runs once per model, so the
    // island must exist by then for its values to be wired.
    if (Game::Island* island = gameInfo.Island()) {
        for (WarehouseProduct& stock : island->Warehouse())
            targets.SellPrices.push_back(&stock.Product().SellPrice().BoosterGroup());
        ResearchCollection& research = island->Research();
        // The group inside the speed value is taken, not the speed itself, so a bonus multiplies
        // the points per second and leaves the level and its price alone.
        targets.ResearchSpeed = &research.ResearchSpeed().Speed().BoosterGroup();
        for (ResearchProduct& product : research)
            targets.ProductKnowledge.push_back(&product.Knowledge().InspirationBonus());
        targets.Prestige = &island->Prestige().Bonus();
        World::Artifacts::ArtifactStateCollection& artifacts = island->Artifacts();
        targets.ArtifactQuality = &artifacts.RareOreCraftingStateCollection().ArtifactQuality();
        targets.ArtifactTwoBonusChance = &artifacts.TwoBonusChance().BoosterGroup();
        // One entry per region's factory: with three regions the production bonus is added to
        // three separate groups.
        for (IslandRegion& region : island->Regions())
            targets.ProductionVolumes.push_back(
                &region.Factory().Production().ProductionCycle().ProductionVolume().BoosterGroup());
    }
    // Checked apart from the island, since either part can be absent while the other is there.
    if (Game::OfflineEarnings* offlineEarnings = gameInfo.OfflineEarnings())
        targets.OfflineEarningsTime = &offlineEarnings->TempBonusTime();
    return targets;
}

}  // namespace Game::Core::Distributors
