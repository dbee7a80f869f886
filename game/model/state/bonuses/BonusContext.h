// The bonus state of one model: the global bonus groups, the groups every
// factory's staff shares, and the once-per-model guards of the bonus
// distribution and the dispatch. The model root builds it before its parts and
// destroys it after them, so a second model in the same process (a reload, a
// test) starts from fresh groups. The static accessors of those groups read the
// current context; a part built without a model root gets a standalone one.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "config/bonuses/BonusType.h"
#include "framework/boosters/Booster.h"
#include "framework/boosters/FoldingBoosterGroup.h"
#include "framework/boosters/VariableBooster.h"
#include "framework/boosters/VariableBoosterValue.h"
#include "framework/boosters/groups/AbstractMixedBoosterGroup.h"

namespace Game::Core {

class BonusContext {
public:
    using GlobalGroup = Pelm::Boosters::Groups::AbstractMixedBoosterGroup;
    using MerchantPriceBonus = Pelm::Boosters::VariableBoosterValue<VariableBooster, FoldingBoosterGroup>;

    // Becomes the current context until it is destroyed.
    BonusContext();
    ~BonusContext();
    BonusContext(const BonusContext&) = delete;
    BonusContext& operator=(const BonusContext&) = delete;

    // The latest live context; without one, the standalone context (made on first use).
    static BonusContext& Current();
    // Drops the standalone context; the next use without a model makes a fresh one.
    static void DropStandalone();

    // One group per bonus kind, in ascending kind order.
    std::map<BonusType, std::unique_ptr<GlobalGroup>>& GlobalGroups() { return globalGroups_; }

    // 1 + the global master-profit bonus, shared by every factory's manager.
    FoldingBoosterGroup& ManagerProfit() { return managerProfit_; }
    // 1 + the global master-experience bonus.
    FoldingBoosterGroup& ManagerExperience() { return managerExperience_; }
    // 1 + the global merchant-experience bonus.
    FoldingBoosterGroup& MerchantExperience() { return merchantExperience_; }
    // 1 + the global merchant-profit bonus (added to its BoosterGroup()).
    MerchantPriceBonus& MerchantPrice() { return merchantPrice_; }

    // The distribution of the bonus sources and the dispatch of the global
    // groups each run once per model: a second run would count every bonus twice.
    bool bonusesThrown = false;
    bool bonusesDistributed = false;

private:
    std::map<BonusType, std::unique_ptr<GlobalGroup>> globalGroups_;
    FoldingBoosterGroup managerProfit_;
    FoldingBoosterGroup managerExperience_;
    FoldingBoosterGroup merchantExperience_;
    Booster merchantPriceBase_{1, false};
    VariableBooster merchantPriceMirror_{merchantPriceBase_};
    FoldingBoosterGroup merchantPriceGroup_;
    MerchantPriceBonus merchantPrice_{merchantPriceMirror_, merchantPriceGroup_};
};

}  // namespace Game::Core
