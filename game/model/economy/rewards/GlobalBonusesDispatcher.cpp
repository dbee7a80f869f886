/*
 * Walks the global bonus groups and adds each to the targets of its kind, with a flag in the
 * current BonusContext guarding against a second pass. The member Distribute only finds the
 * GameInfo and gathers the targets; the static overload holds the guard and does the wiring.
 * Missing single targets are logged and skipped, so one absent model part does not keep the other
 * kinds from being wired.
 */
#include "game/model/economy/rewards/GlobalBonusesDispatcher.h"

#include <string>

#include "engine/core/Debug.h"
#include "game/model/state/GameInfo.h"
#include "game/model/state/bonuses/BonusContext.h"
#include "game/model/state/bonuses/GlobalBonuses.h"

namespace Game::Core::Distributors {

void GlobalBonusesDispatcher::Wire(BonusType type, IBoosterGroup* target) {
    if (!target) {
        Engine::Debug::LogWarning("GlobalBonusesDispatcher: no target for bonus type " +
                                  std::to_string(static_cast<int>(type)));
        return;
    }
    // The whole group is added as one booster, not the sources inside it one by one.
    target->Add(GlobalBonuses::Get(type));
}

void GlobalBonusesDispatcher::Wire(BonusType type, const std::vector<IBoosterGroup*>& targets) {
    // An empty list wires nothing and logs nothing, unlike a null single target, which warns.
    for (IBoosterGroup* target : targets) Wire(type, target);
}

bool GlobalBonusesDispatcher::IsDistributed() {
    return BonusContext::Current().bonusesDistributed;
}

void GlobalBonusesDispatcher::Distribute() {
    GameInfo* gameInfo = GameInfo::Instance();
    // Returning here leaves the flag unset, so a later call can still distribute once a GameInfo
    // exists.
    if (!gameInfo) {
        Engine::Debug::LogError("GlobalBonusesDispatcher: no GameInfo; the bonuses are not distributed");
        return;
    }
    Distribute(BonusTargets::From(*gameInfo));
}

bool GlobalBonusesDispatcher::Distribute(const BonusTargets& targets) {
    // The flag lives in the context and not in the component, so the guard also holds between the
    // component's run and a direct static call on the same context.
    BonusContext& context = BonusContext::Current();
    if (context.bonusesDistributed) {
        Engine::Debug::LogWarning("GlobalBonusesDispatcher: the bonuses are distributed already");
        return false;
    }
    // Set before the wiring and kept even if some targets turn out to be missing: a retry would
    // add the groups that did get wired a second time.
    context.bonusesDistributed = true;
    for (const auto& entry : GlobalBonuses::Bonuses()) {
        const BonusType type = entry.first;
        switch (type) {
            case BonusType::Gold:
                Wire(type, targets.SellPrices);
                break;
            case BonusType::Research:
                Wire(type, targets.ResearchSpeed);
                break;
            case BonusType::MerchantExperience:
                Wire(type, targets.MerchantExperience);
                break;
            case BonusType::ProductKnowledge:
                Wire(type, targets.ProductKnowledge);
                break;
            case BonusType::Prestige:
                Wire(type, targets.Prestige);
                break;
            case BonusType::MasterExperience:
                Wire(type, targets.MasterExperience);
                break;
            case BonusType::ArtifactQuality:
                // This target is a DoubleValueGroup and not an IBoosterGroup, so it cannot go
                // through Wire and needs its own null check and warning.
                if (targets.ArtifactQuality)
                    targets.ArtifactQuality->Add(GlobalBonuses::Get(type), true);
                else
                    Engine::Debug::LogWarning("GlobalBonusesDispatcher: no target for bonus type 9");
                break;
            case BonusType::RareOreDropChance:
                Wire(type, targets.RareOreDropChance);
                break;
            case BonusType::ArtifactTwoBonusChance:
                Wire(type, targets.ArtifactTwoBonusChance);
                break;
            case BonusType::ArtifactDurability:
                Wire(type, targets.ArtifactDurability);
                break;
            case BonusType::MerchantProfit:
                Wire(type, targets.MerchantProfit);
                break;
            case BonusType::MasterProfit:
                Wire(type, targets.MasterProfit);
                break;
            case BonusType::ProductionVolume:
                Wire(type, targets.ProductionVolumes);
                break;
            case BonusType::OfflineEarningsTime:
                Wire(type, targets.OfflineEarningsTime);
                break;
            default:
                break;  // Null, Gems and Influence have no target
        }
    }
    return true;
}

}  // namespace Game::Core::Distributors
