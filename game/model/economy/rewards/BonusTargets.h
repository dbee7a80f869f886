// The values each global bonus kind raises, gathered once when the bonus
// dispatch runs. Per-item kinds (sell prices, product knowledge, production
// volumes) list one target per item, in collection order.
#pragma once

#include <vector>

#include "framework/boosters/IBoosterGroup.h"
#include "framework/values/groups/DoubleValueGroup.h"

namespace Game {
class GameInfo;
}

namespace Game::Core::Distributors {

struct BonusTargets {
    std::vector<IBoosterGroup*> SellPrices;  // Gold: every warehouse product's product
    IBoosterGroup* ResearchSpeed = nullptr;  // Research
    IBoosterGroup* MerchantExperience = nullptr;
    std::vector<IBoosterGroup*> ProductKnowledge;  // every research product's inspiration bonus
    IBoosterGroup* Prestige = nullptr;
    IBoosterGroup* MasterExperience = nullptr;
    Pelm::Common::Values::Groups::DoubleValueGroup* ArtifactQuality = nullptr;
    IBoosterGroup* RareOreDropChance = nullptr;
    IBoosterGroup* ArtifactTwoBonusChance = nullptr;
    IBoosterGroup* ArtifactDurability = nullptr;
    IBoosterGroup* MerchantProfit = nullptr;
    IBoosterGroup* MasterProfit = nullptr;
    std::vector<IBoosterGroup*> ProductionVolumes;  // every island region's factory
    IBoosterGroup* OfflineEarningsTime = nullptr;

    // The shared values that live for the run (staff bonuses, rare-ore drop
    // chance, artifact durability).
    static BonusTargets Shared();
    // The shared values and whatever the model holds now.
    static BonusTargets From(GameInfo& gameInfo);
};

}  // namespace Game::Core::Distributors
