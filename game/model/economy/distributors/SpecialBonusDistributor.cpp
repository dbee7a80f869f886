/*
 * Walks the special offers and adds each qualifying bonus to the sell price of every product in
 * the warehouse. All the work happens in the constructor, and no state remains in the object.
 */
#include "game/model/economy/distributors/SpecialBonusDistributor.h"

#include <string>

#include "engine/core/Debug.h"
#include "game/model/economy/products/Product.h"
#include "game/model/economy/warehouses/Warehouse.h"
#include "game/purchasing/SpecialOfferGroup.h"

namespace Game {

SpecialBonusDistributor::SpecialBonusDistributor(Purchasing::SpecialOfferGroup& specialOffers,
                                                 Warehouse& warehouse) {
    for (const auto& offer : specialOffers) {
        const auto& content = offer->Config().OfferData.Content;
        if (content.empty()) {
            // The configuration check refuses such a pack; should one slip through, the rest still count.
            Engine::Debug::LogError("SpecialBonusDistributor: the special offer " +
                                    std::to_string(offer->Id()) + " has no content line and is skipped");
            continue;
        }
        // Only the first line decides: an offer with the multiplier as its second line is passed
        // over.
        if (content.front().Type != RewardType::BasePriceMultiplier) continue;
        IBooster& bonus = offer->Bonus();
        // One booster joins every product's group, so two qualifying offers and ten products make
        // twenty additions.
        for (WarehouseProduct& stock : warehouse) stock.Product().SellPrice().BoosterGroup().Add(bonus);
    }
}

}  // namespace Game
