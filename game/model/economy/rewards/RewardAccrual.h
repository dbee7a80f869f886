// The one place that turns reward lines into currency, research progress,
// prestige, inspiration stock, ad removal, masters, royal-court masters and
// rare ores. Orders, promo codes, offers, missions and achievements grant
// through it. Granting saves nothing itself: the currency saver and the
// callers ask for saves.
//
// Counts are doubles; the whole-number kinds take the count truncated toward
// zero and saturated at the int range, so a huge count never wraps.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "config/purchasing/RareOreSetConfig.h"
#include "config/purchasing/RewardType.h"
#include "config/purchasing/SingleOfferData.h"
#include "engine/core/Object.h"
#include "framework/common/SingletonBehaviour.h"
#include "game/model/economy/rewards/ProfitCalculators.h"
#include "game/model/economy/rewards/RewardTargets.h"
#include "game/model/state/GameInfo.h"

namespace Game::Purchasing {

class RewardAccrual : public Pelm::Common::SingletonBehaviour<RewardAccrual> {
public:
    // The model root; set by the scene. Unset, the scene's GameInfo is used.
    void SetGameInfo(GameInfo* gameInfo) { _gameInfo = gameInfo; }
    // Tests only: grant into these instead of the model root's parts.
    void SetTargetsForTests(std::optional<RewardTargets> targets) { targetsForTests_ = std::move(targets); }

    // Created at Awake; null before.
    IProfitCalculator* GoldProfitCalculator() const { return goldProfitCalculator_.get(); }
    IProfitCalculator* ResearchProfitCalculator() const { return researchProfitCalculator_.get(); }

    // Every line in order, each as a reward line.
    void Accrue(const std::vector<Data::SingleOfferData>& rewards);
    // A reward line: gold and research points are minutes of income; the
    // other kinds take the whole count (the court position Id for royal-court
    // masters, the inspiration Id in ParamValue for the inspiration kinds).
    void Accrue(const Data::SingleOfferData& reward);
    // A plain amount: gold, research points, gems, or the court position
    // whose premium master to install. Other kinds grant nothing.
    void Accrue(RewardType type, double value);
    // A plain amount through the scene's granter; without one, `feature`'s
    // reward is skipped with a warning (a model built without a scene).
    static void AccrueInScene(RewardType type, double value, const char* feature);
    // Rare-ore lines in order; rewards may exceed an ore's storage capacity.
    void Accrue(const std::vector<Data::RareOreSetConfig::RareOreRewardData>& rewards);
    void AccrueRareOre(int rareOreId, int count);

protected:
    void OnAwake() override;

private:
    void CreateCalculators();
    RewardTargets Targets() const;
    void AddWhole(ICurrency<int>* currency, double count, const char* what);

    Engine::Ref<GameInfo> _gameInfo;
    std::optional<RewardTargets> targetsForTests_;
    std::unique_ptr<IProfitCalculator> goldProfitCalculator_;
    std::unique_ptr<IProfitCalculator> researchProfitCalculator_;
};

}  // namespace Game::Purchasing
