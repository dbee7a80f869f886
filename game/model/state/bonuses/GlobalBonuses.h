// One global booster group per bonus kind. Sources add their boosters to the
// group of their kind; the dispatch adds each group, once, to the values the
// kind raises. The groups belong to the current model's bonus context, so they
// live as long as the model: a prestige does not rebuild them, a new model does.
#pragma once

#include <map>
#include <memory>

#include "config/bonuses/BonusType.h"
#include "framework/boosters/IBooster.h"
#include "framework/boosters/groups/AbstractMixedBoosterGroup.h"

namespace Game::Core {

class GlobalBonuses {
public:
    using Group = Pelm::Boosters::Groups::AbstractMixedBoosterGroup;

    GlobalBonuses() = delete;

    // Every kind with its group, in ascending kind order.
    static const std::map<BonusType, std::unique_ptr<Group>>& Bonuses();
    // The kind's group, read as an always-active booster. A value outside the
    // enumeration throws std::out_of_range.
    static IBooster& Get(BonusType type);

    // The summed part of the kind's group.
    static void AddFoldingBooster(BonusType type, IBooster& booster);
    static void RemoveFoldingBooster(BonusType type, IBooster& booster);
    // The multiplied part of the kind's group.
    static void AddMultiplyBooster(BonusType type, IBooster& booster);
    static void RemoveMultiplyBooster(BonusType type, IBooster& booster);

private:
    static std::map<BonusType, std::unique_ptr<Group>>& Registry();
    static Group& GroupOf(BonusType type);
};

}  // namespace Game::Core
