/*
 * Rebuilds a factory's offers from configuration, overlaying saved progress by Id, then restores
 * the hired manager. Configuration decides which offers exist, so a saved line with an unknown Id
 * is dropped.
 */
#include "game/model/economy/orders/OrderManagerCollection.h"

namespace Game {

OrderManagerCollection::OrderManagerCollection(const Data::OrderManagerCollectionData& data,
                                               const OfferConfigs& configs)
    : activeManager_(data.ActiveManager) {
    for (const auto& config : configs) {
        // Without a matching line the offer starts from this value-initialised record; with
        // duplicates the first line wins.
        Data::OrderManagerOfferData saved{};
        for (const auto& line : data.ManagerOffers)
            if (line.Id == config->Id) {
                saved = line;
                break;
            }
        _items.Add(config->Id, std::make_unique<OrderManagerOffer>(saved, config));
    }
    // Must follow the loop, because the lookup searches the offers just added.
    if (OrderManagerOffer* offer = GetItem(data.ActiveManager.Id)) activeManager_.Set(offer->Manager());
}

Data::OrderManagerCollectionData OrderManagerCollection::GetData() const {
    Data::OrderManagerCollectionData data;
    data.ActiveManager = activeManager_.GetData();
    for (const OrderManagerOffer& offer : *this) data.ManagerOffers.push_back(offer.GetData());
    return data;
}

}  // namespace Game
