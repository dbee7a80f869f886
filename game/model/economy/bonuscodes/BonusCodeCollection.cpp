/*
 * Pairs each configured promo code with its saved record when built, finds a code by typed text,
 * and writes the states back out for saving. The configurations drive the pairing, so a saved
 * record whose Id has no configuration is dropped and is absent from the next GetData.
 */
#include "game/model/economy/bonuscodes/BonusCodeCollection.h"

namespace Game {

BonusCodeCollection::BonusCodeCollection(const std::vector<Data::BonusCodeData>& bonuses)
    : BonusCodeCollection(bonuses, Core::BonusCodes::Data::BonusCodeConfig::LoadAll()) {}

BonusCodeCollection::BonusCodeCollection(
    const std::vector<Data::BonusCodeData>& bonuses,
    const std::vector<std::shared_ptr<const Core::BonusCodes::Data::BonusCodeConfig>>& configs) {
    for (const auto& config : configs) {
        Data::BonusCodeData saved;
        for (const auto& bonus : bonuses)
            if (bonus.Id == config->Id) {
                saved = bonus;
                break;
            }
        _items.Add(config->Id, std::make_unique<BonusCode>(saved, config));
    }
}

bool BonusCodeCollection::TryGetItem(std::string_view text, BonusCode*& item) const {
    // Each code compares the text itself, ignoring ASCII case; if two codes share a text, the
    // earlier one is found every time.
    for (const auto& entry : Pairs())
        if (entry.Item->Check(text)) {
            item = entry.Item.get();
            return true;
        }
    item = nullptr;
    return false;
}

Data::BonusCodeCollectionData BonusCodeCollection::GetData() const {
    Data::BonusCodeCollectionData data;
    data.Bonuses.reserve(Count());
    for (const BonusCode& code : *this) data.Bonuses.push_back(code.GetData());
    return data;
}

}  // namespace Game
