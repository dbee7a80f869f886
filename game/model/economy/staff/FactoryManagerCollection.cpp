/*
 * Pairs each configured offer with its saved record, puts back the active manager and connects it
 * to production. From then on its bonus acts on the production volume, and finished batches give
 * it experience.
 */
#include "game/model/economy/staff/FactoryManagerCollection.h"

#include "game/model/economy/factories/Production.h"
#include "game/model/economy/products/Product.h"

namespace Game {

FactoryManagerCollection::FactoryManagerCollection(
    int activeManagerId, const std::vector<Data::FactoryManagerOfferData>& offers,
    const std::vector<std::shared_ptr<const Core::Factories::Data::FactoryManagerOfferConfig>>& configs,
    Production& production) {
    const double upgradePrice = production.Product().Config().UpgradePrice;
    for (const auto& config : configs) {
        // The first saved line with the Id wins. An offer without one starts from the default
        // record, and a saved line without a configuration is dropped at the next save.
        Data::FactoryManagerOfferData saved{};
        for (const auto& line : offers)
            if (line.Id == config->Id) {
                saved = line;
                break;
            }
        auto& offer = _items.Add(config->Id, std::make_unique<FactoryManagerOffer>(saved, config));
        offer.SetPrice(config->PaymentData.Price * upgradePrice);
    }
    if (FactoryManagerOffer* offer = GetItem(activeManagerId); offer && offer->IsPurchased())
        activeManager_.Set(offer->Manager());
    // The active manager's own bonus joins the group, even while no manager is set.
    production.ProductionCycle().ProductionVolume().BoosterGroup().Add(activeManager_.Bonus());
    _experienceAccrue = std::make_unique<FactoryManagerExperienceAccrue>(activeManager_, production);
}

Data::FactoryManagerCollectionData FactoryManagerCollection::GetData() const {
    Data::FactoryManagerCollectionData data;
    data.ActiveManager = activeManager_.GetData();
    for (const FactoryManagerOffer& offer : *this) data.ManagerOffers.push_back(offer.GetData());
    return data;
}

}  // namespace Game
