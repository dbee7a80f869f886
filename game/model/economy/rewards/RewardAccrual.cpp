/*
 * Grants rewards by looking up the current targets and paying into the one that fits the kind.
 * Reward lines for gold and research points first pass through the profit calculators, and the
 * resulting amount goes on to the plain-amount overload; the other kinds skip the calculators. A
 * missing target costs only its own reward, with a warning, so the rest of a list is still
 * granted.
 */
#include "game/model/economy/rewards/RewardAccrual.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Numbers.h"
#include "framework/services/ads/DisabledAds.h"
#include "game/model/progression/rareores/RareOreStateCollection.h"
#include "game/model/progression/royalcourt/RoyalCourtState.h"

namespace Game::Purchasing {

void RewardAccrual::OnAwake() {
    CreateCalculators();
}

// Safe to repeat: the gold calculator stands for both, as the two are created together, so a later
// call keeps the existing pair.
void RewardAccrual::CreateCalculators() {
    if (goldProfitCalculator_) return;
    // The lambdas capture this and call Targets on each calculation, so a changed GameInfo or test
    // target is picked up without new calculators. The calculators are owned here and must not
    // outlive this object.
    goldProfitCalculator_ =
        std::make_unique<Purchasing::GoldProfitCalculator>([this] { return Targets().Warehouse; });
    researchProfitCalculator_ =
        std::make_unique<Purchasing::ResearchProfitCalculator>([this] { return Targets().ResearchSpeed; });
}

// Test targets win over the GameInfo set by the scene, and that one over the global instance. With
// none of them the result is empty, and each grant that needs a target is skipped.
RewardTargets RewardAccrual::Targets() const {
    if (targetsForTests_) return *targetsForTests_;
    GameInfo* gameInfo = _gameInfo ? _gameInfo.get() : GameInfo::Instance();
    return gameInfo ? RewardTargets::From(*gameInfo) : RewardTargets{};
}

void RewardAccrual::Accrue(const std::vector<Data::SingleOfferData>& rewards) {
    for (const auto& reward : rewards) Accrue(reward);
}

void RewardAccrual::Accrue(const Data::SingleOfferData& reward) {
    CreateCalculators();  // also before Awake
    const RewardTargets targets = Targets();
    switch (reward.Type) {
        case RewardType::Gold:
            // Count is minutes here: at a net 40 gold per minute, a Count of 30 grants 1200, while
            // a Count of 5 comes to 200 and is raised to the minimum of 500.
            Accrue(RewardType::Gold, goldProfitCalculator_->Calculate(reward.Count));
            return;
        case RewardType::ResearchPoints:
            Accrue(RewardType::ResearchPoints, researchProfitCalculator_->Calculate(reward.Count));
            return;
        case RewardType::Gems:
            AddWhole(targets.Gems, reward.Count, "gems");
            return;
        case RewardType::Managers:
            AddWhole(targets.Masters, reward.Count, "masters");
            return;
        case RewardType::Prestige:
            if (targets.AddAccumulatedPrestige)
                targets.AddAccumulatedPrestige(Engine::SaturatingCast<int>(reward.Count));
            else
                Engine::Debug::LogWarning("RewardAccrual: no prestige to add to; the reward is skipped");
            return;
        case RewardType::DisabledAds:
            // Count plays no part for this kind; the purchase is made once per line.
            if (auto* disabledAds = Pelm::Common::Singleton<Pelm::Ads::Disabling::DisabledAds>::Instance())
                disabledAds->Purchase();
            else
                Engine::Debug::LogWarning("RewardAccrual: no ad removal to purchase; the reward is skipped");
            return;
        case RewardType::RoyalCourtManagers:
            // Count carries the court position's Id, not a quantity, so a Count of 3 installs the
            // premium master of position 3.
            Accrue(RewardType::RoyalCourtManagers, reward.Count);
            return;
        default:
            break;
    }
    // The inspiration kinds are recognised by a predicate instead of by cases, so they fall out of
    // the switch to here. A kind that is neither handled above nor an inspiration grants nothing,
    // without a warning.
    if (IsInspirationReward(reward.Type)) {
        ICurrency<int>* stock =
            targets.InspirationStock ? targets.InspirationStock(reward.ParamValue) : nullptr;
        if (!stock) {
            Engine::Debug::LogWarning("RewardAccrual: no inspiration " + std::to_string(reward.ParamValue) +
                                      "; the reward is skipped");
            return;
        }
        AddWhole(stock, reward.Count, "inspiration stock");
    }
}

void RewardAccrual::AccrueInScene(RewardType type, double value, const char* feature) {
    if (auto* accrual = Instance())
        accrual->Accrue(type, value);
    else
        Engine::Debug::LogWarning(std::string(feature) + ": no reward granter; the reward is skipped");
}

// The value is paid as it stands, without the calculators, so 20 gold adds 20 and the minimum does
// not apply. Kinds such as Managers, which a reward line can grant, are ignored here.
void RewardAccrual::Accrue(RewardType type, double value) {
    const RewardTargets targets = Targets();
    switch (type) {
        case RewardType::Gold:
            if (targets.Gold)
                targets.Gold->Add(value);
            else
                Engine::Debug::LogWarning("RewardAccrual: no gold to add to; the reward is skipped");
            return;
        case RewardType::ResearchPoints:
            if (targets.AddResearchProgress)
                targets.AddResearchProgress(value);
            else
                Engine::Debug::LogWarning("RewardAccrual: no research queue; the reward is skipped");
            return;
        case RewardType::Gems:
            AddWhole(targets.Gems, value, "gems");
            return;
        case RewardType::RoyalCourtManagers: {
            // The Id arrives as a double because it shares the value parameter with the amounts,
            // and is truncated: 3.0 looks up position 3.
            const int id = Engine::SaturatingCast<int>(value);
            auto* position = targets.RoyalCourt ? targets.RoyalCourt->GetItem(id) : nullptr;
            if (position)
                position->PurchasePremiumMaster();
            else
                Engine::Debug::LogWarning("RewardAccrual: no royal-court position " + std::to_string(id) +
                                          "; the reward is skipped");
            return;
        }
        default:
            return;
    }
}

void RewardAccrual::Accrue(const std::vector<Data::RareOreSetConfig::RareOreRewardData>& rewards) {
    for (const auto& reward : rewards) AccrueRareOre(reward.RareOreId, reward.Count);
}

void RewardAccrual::AccrueRareOre(int rareOreId, int count) {
    const RewardTargets targets = Targets();
    // An absent collection and an unknown Id both end as a null ore, so one warning covers both.
    auto* ore = targets.RareOres ? targets.RareOres->GetItem(rareOreId) : nullptr;
    if (!ore) {
        Engine::Debug::LogWarning("RewardAccrual: no rare ore " + std::to_string(rareOreId) +
                                  "; the reward is skipped");
        return;
    }
    ore->Storage().Add(count, true);
}

void RewardAccrual::AddWhole(ICurrency<int>* currency, double count, const char* what) {
    if (!currency) {
        Engine::Debug::LogWarning(std::string("RewardAccrual: no ") + what +
                                  " to add to; the reward is skipped");
        return;
    }
    // Casting a double outside the int range directly would be undefined behaviour, hence the
    // saturating cast. A fraction is dropped: 2.9 adds 2.
    currency->Add(Engine::SaturatingCast<int>(count));
}

}  // namespace Game::Purchasing
