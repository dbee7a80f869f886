/*
 * Joins the configured offers with their saved state and puts the saved active manager back into
 * its slot. The configs decide which offers exist, so a saved line whose Id no config carries is
 * left out of the collection and of the next save. GetData writes slot and offers back in the form
 * the constructors take.
 */
#include "game/model/economy/expeditions/ExpeditionManagerCollection.h"

namespace Game {

ExpeditionManagerCollection::ExpeditionManagerCollection(
    const Data::ActiveExpeditionManagerData& activeManager,
    const std::vector<Data::ExpeditionManagerOfferData>& offers)
    : ExpeditionManagerCollection(activeManager, offers,
                                  Core::Expeditions::Data::ExpeditionManagerOfferConfig::LoadAll()) {}

ExpeditionManagerCollection::ExpeditionManagerCollection(
    const Data::ActiveExpeditionManagerData& activeManager,
    const std::vector<Data::ExpeditionManagerOfferData>& offers, const OfferConfigs& configs)
    : activeManager_(activeManager) {
    for (const auto& config : configs) {
        Data::ExpeditionManagerOfferData saved{};
        for (const auto& line : offers)
            if (line.Id == config->Id) {
                saved = line;
                break;
            }
        _items.Add(config->Id, std::make_unique<ExpeditionManagerOffer>(saved, config));
    }
    // Runs after the loop because the lookup needs the offers in place; an Id that matches no
    // offer leaves the slot as the save built it.
    if (ExpeditionManagerOffer* offer = GetItem(activeManager.Id)) activeManager_.Set(offer->Manager());
}

Data::ExpeditionManagerCollectionData ExpeditionManagerCollection::GetData() const {
    Data::ExpeditionManagerCollectionData data;
    data.ActiveManager = activeManager_.GetData();
    for (const ExpeditionManagerOffer& offer : *this) data.ManagerOffers.push_back(offer.GetData());
    return data;
}

}  // namespace Game
