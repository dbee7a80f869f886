// A product's knowledge: every unit produced adds experience, and every
// knowledge level raises the product's sell price by PrestigeBonusIncrease.
#pragma once

#include <cstdint>

#include "config/researches/ResearchConfig.h"
#include "framework/boosters/IncrementalBooster.h"
#include "framework/boosters/MultiplyBoosterGroup.h"
#include "framework/common/Event.h"
#include "framework/values/Experience.h"
#include "framework/values/Level.h"
#include "framework/values/increments/DoubleLinearIncrement.h"
#include "game/model/saving/ResearchCollectionData.h"

namespace Game {

class KnowledgeProduct {
public:
    // A saved level of 0 loads as 1.
    KnowledgeProduct(const Data::ProductPrestigeSavedData& saved,
                     const Core::Researches::Data::ResearchConfig& config);
    KnowledgeProduct(const KnowledgeProduct&) = delete;
    KnowledgeProduct& operator=(const KnowledgeProduct&) = delete;

    // Raised on every write of the level.
    Pelm::Event<KnowledgeProduct&>& Upgraded() { return upgraded_; }

    ::Game::Level& Level() { return level_; }
    const ::Game::Level& Level() const { return level_; }
    // Toward PrestigeProgressIncrease x level.
    ::Game::Experience& Experience() { return experience_; }
    // 1 + PrestigeBonusIncrease x (level - 1), a member of the product's sell-price group.
    IncrementalBooster& Bonus() { return bonus_; }
    // Multiplies the experience of every unit; 1 while empty.
    IBoosterGroup& InspirationBonus() { return inspirationBonus_; }

    // Experience += count x the inspiration multiplier, the multiplier counted in full.
    void AddProgress(std::int64_t count);
    // Level 1, no experience.
    void SetPrestigeValue();
    // With isReset the level halves (at least 1); otherwise it stays. The experience goes either way.
    void SetPartialPrestigeValue(bool isReset);

    Data::ProductPrestigeSavedData GetData() const;
    Data::ProductPrestigeSavedData GetPrestigeData() const { return {1, {}}; }
    Data::ProductPrestigeSavedData GetPartialPrestigeData(bool isHalf) const;

private:
    static int Halved(int level) { return level / 2 < 1 ? 1 : level / 2; }

    Pelm::EventSource<KnowledgeProduct&> upgraded_;
    ::Game::Level level_;
    // Both increments listen to the level before the experience does: one
    // addition may climb several levels inside the experience's handler, and
    // a listener after it would be left on an earlier level.
    Pelm::Common::Increments::DoubleLinearIncrement target_;
    Pelm::Common::Increments::DoubleLinearIncrement bonusIncrement_;
    IncrementalBooster bonus_;
    ::Game::Experience experience_;
    MultiplyBoosterGroup inspirationBonus_;
    Pelm::ScopedConnection levelConnection_;
};

}  // namespace Game
