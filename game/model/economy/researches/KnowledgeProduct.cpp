/*
 * Turns produced units into experience, experience into levels, and levels into a sell-price
 * bonus. The level drives two linear increments, one setting the next experience target and one
 * feeding the bonus, and each level write is passed on as the product's own event.
 */
#include "game/model/economy/researches/KnowledgeProduct.h"

#include <climits>
#include <cmath>

namespace Game {

// The level is built first because both increments and the experience refer to it. With
// PrestigeBonusIncrease 0.5, level 3 gives a bonus of 1 + 0.5 x 2 = 2.
KnowledgeProduct::KnowledgeProduct(const Data::ProductPrestigeSavedData& saved,
                                   const Core::Researches::Data::ResearchConfig& config)
    : level_(saved.Level <= 0 ? 1 : saved.Level, INT_MAX),
      target_(level_, config.PrestigeProgressIncrease, config.PrestigeProgressIncrease, false),
      bonusIncrement_(level_, 1, config.PrestigeBonusIncrease, false),
      bonus_(bonusIncrement_),
      experience_(level_, saved.Progress.ToDouble(), target_) {
    bonus_.SetActive(true);
    levelConnection_ = level_.ValueChanged().Subscribe([this](int) { upgraded_.Raise(*this); });
}

void KnowledgeProduct::AddProgress(std::int64_t count) {
    const double amount = static_cast<double>(count) * inspirationBonus_.Value();
    // Nothing to add, or a multiplier that would spoil the saved experience.
    if (!(amount > 0) || !std::isfinite(amount)) return;
    experience_.Add(amount);
}

void KnowledgeProduct::SetPrestigeValue() {
    // The experience goes first: left in place, it would level up again on the lower target.
    experience_.Current().Set(0);
    level_.SetValue(1);
}

void KnowledgeProduct::SetPartialPrestigeValue(bool isReset) {
    experience_.Current().Set(0);
    // Integer halving rounds down: level 7 becomes 3, and level 1 stays at 1.
    if (isReset) level_.SetValue(Halved(level_.Value()));
}

Data::ProductPrestigeSavedData KnowledgeProduct::GetData() const {
    return {level_.Value(), Data::ScientificNotationData(experience_.Current().Value())};
}

Data::ProductPrestigeSavedData KnowledgeProduct::GetPartialPrestigeData(bool isHalf) const {
    return {isHalf ? Halved(level_.Value()) : level_.Value(), {}};
}

}  // namespace Game
