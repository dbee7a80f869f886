// The promo codes of the data set, by configuration Id in the assets' file-name order.
#pragma once

#include <string_view>
#include <vector>

#include "game/model/economy/bonuscodes/BonusCode.h"
#include "game/model/saving/BonusCodeCollectionData.h"
#include "game/model/state/ItemCollection.h"

namespace Game {

class BonusCodeCollection : public ItemCollection<BonusCode> {
public:
    // Each code with the first saved record of its Id.
    explicit BonusCodeCollection(const std::vector<Data::BonusCodeData>& bonuses);
    explicit BonusCodeCollection(const Data::BonusCodeCollectionData& data)
        : BonusCodeCollection(data.Bonuses) {}
    BonusCodeCollection(
        const std::vector<Data::BonusCodeData>& bonuses,
        const std::vector<std::shared_ptr<const Core::BonusCodes::Data::BonusCodeConfig>>& configs);

    using ItemCollection::TryGetItem;
    // The first code, in collection order, that the typed text matches; false and null when none does.
    [[nodiscard]] bool TryGetItem(std::string_view text, BonusCode*& item) const;

    Data::BonusCodeCollectionData GetData() const;
};

}  // namespace Game
