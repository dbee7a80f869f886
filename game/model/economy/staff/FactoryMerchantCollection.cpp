/*
 * Pairs each configured offer with its saved record, puts back the active merchant and drives the
 * selling loop: a period ends, the merchant sells, the next period is requested.
 */
#include "game/model/economy/staff/FactoryMerchantCollection.h"

#include "game/model/economy/products/Product.h"
#include "game/model/economy/warehouses/WarehouseProduct.h"

namespace Game {

FactoryMerchantCollection::FactoryMerchantCollection(
    int activeMerchantId, const std::vector<Data::FactoryMerchantOfferData>& offers,
    const std::vector<Core::Factories::Data::FactoryMerchantOfferConfig>& configs,
    ::Game::WarehouseProduct& warehouseProduct, ICurrency<double>& gold)
    : sales_(warehouseProduct, gold) {
    const double upgradePrice = warehouseProduct.Product().Config().UpgradePrice;
    for (const auto& config : configs) {
        // The first saved line with the Id wins; an offer without one starts from the default
        // record.
        Data::FactoryMerchantOfferData saved{};
        for (const auto& line : offers)
            if (line.Id == config.Id) {
                saved = line;
                break;
            }
        auto& offer = _items.Add(config.Id, std::make_unique<FactoryMerchantOffer>(saved, config));
        // Replaces the plain configured price set by the offer's constructor: 3 with an
        // UpgradePrice of 200 becomes 600.
        offer.SetPrice(config.PaymentData.Price * upgradePrice);
    }
    if (FactoryMerchantOffer* offer = GetItem(activeMerchantId); offer && offer->IsPurchased())
        activeMerchant_.Set(offer->Merchant());
    // The next period is requested even when the sale found nothing to sell, so an empty stock
    // does not end the loop.
    readyConnection_ = activeMerchant_.Ready().Subscribe([this](FactoryMerchant* merchant) {
        if (merchant) sales_.Sell(*merchant);
        activeMerchant_.TryStartTimer();
    });
}

Data::FactoryMerchantCollectionData FactoryMerchantCollection::GetData() const {
    Data::FactoryMerchantCollectionData data;
    data.ActiveMerchant = activeMerchant_.GetData();
    for (const FactoryMerchantOffer& offer : *this) data.MerchantOffers.push_back(offer.GetData());
    return data;
}

}  // namespace Game
