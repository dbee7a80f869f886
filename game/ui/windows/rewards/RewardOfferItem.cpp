/*
 * Fills one reward line from offer data or from single values. A missing icon or label is skipped,
 * and the chained setters return the row even then.
 */
#include "game/ui/windows/rewards/RewardOfferItem.h"

#include "framework/common/InvariantNumber.h"

namespace Game::UI::Windows {

void RewardOfferItem::Init(const Game::Purchasing::Data::SingleOfferData& reward) {
    SetIcon(reward.Icon);
    if (auto* label = _description.get()) {
        label->SetKey(reward.Description, false);
        // The count goes in as finished text, so its form is settled here; the int overload below
        // passes the bare number on.
        label->SetValue(Pelm::InvariantNumber::General(reward.Count));
    }
}

RewardOfferItem& RewardOfferItem::SetIcon(const std::string& sprite) {
    if (auto* image = _icon.get()) image->SetSprite(sprite);
    return *this;
}

RewardOfferItem& RewardOfferItem::SetDescription(const std::string& key, int count) {
    if (auto* label = _description.get()) {
        label->SetKey(key, false);
        label->SetValue(count);
    }
    return *this;
}

// For descriptions with two values, which reach the label in the order given.
RewardOfferItem& RewardOfferItem::SetDescription(const std::string& key, const std::string& first,
                                                 const std::string& second) {
    if (auto* label = _description.get()) {
        label->SetKey(key, false);
        label->SetValue(first, second);
    }
    return *this;
}

}  // namespace Game::UI::Windows
