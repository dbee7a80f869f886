#include "game/model/economy/rewards/BonusTargets.h"

#include "game/model/economy/staff/ActiveFactoryManager.h"
#include "game/model/economy/staff/FactoryManagerExperienceAccrue.h"
#include "game/model/economy/staff/SalesFactoryMerchant.h"
#include "game/model/state/GameInfo.h"
#include "game/world/artifacts/ArtifactStateCollection.h"
#include "game/world/rareores/RareOreStateCollection.h"

namespace Game::Core::Distributors {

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
    if (Game::OfflineEarnings* offlineEarnings = gameInfo.OfflineEarnings())
        targets.OfflineEarningsTime = &offlineEarnings->TempBonusTime();
    return targets;
}

}  // namespace Game::Core::Distributors
