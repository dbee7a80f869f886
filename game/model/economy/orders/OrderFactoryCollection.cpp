/*
 * Builds the order factories from configuration, each joined with its saved line and with its
 * products in the warehouse. Configuration that cannot work with this warehouse is reported as a
 * broken asset, naming the factory and the field. The collection also prices the first gold
 * manager offer of each factory by its unlock region. Later calls just pass prestige and saving on
 * to the factories.
 */
#include "game/model/economy/orders/OrderFactoryCollection.h"

#include <algorithm>
#include <string>

#include "config/common/ConfigAssets.h"
#include "config/orders/OrderManagerOfferConfig.h"
#include "game/model/economy/products/Product.h"
#include "game/model/economy/warehouses/Warehouse.h"

namespace Game {

namespace {

using Core::Orders::Data::OrderFactoryConfig;
using Core::Orders::Data::OrderManagerOfferConfig;

// Names the factory by Id in the error messages below.
std::string AssetName(const OrderFactoryConfig& config) {
    return "order factory " + std::to_string(config.Id);
}

}  // namespace

OrderFactoryCollection::OrderFactoryCollection(const std::vector<Data::OrderFactoryData>& factories,
                                               Warehouse& warehouse)
    : OrderFactoryCollection(factories, warehouse, OrderFactoryConfig::LoadAll(CatalogueOf(warehouse)),
                             OrderManagerOfferConfig::LoadAll()) {}

OrderFactoryCollection::OrderFactoryCollection(const std::vector<Data::OrderFactoryData>& factories,
                                               Warehouse& warehouse, FactoryConfigs configs,
                                               OrderManagerCollection::OfferConfigs offerConfigs) {
    // Both vectors hold pointers, so the comparison goes through the Ids; one generic lambda
    // serves both types.
    const auto byId = [](const auto& a, const auto& b) { return a->Id < b->Id; };
    // Stable sorting keeps entries with equal Ids in the order they were given.
    std::stable_sort(configs.begin(), configs.end(), byId);
    std::stable_sort(offerConfigs.begin(), offerConfigs.end(), byId);
    const auto isGold = [](const auto& offer) {
        return offer->PaymentData.PaymentType == Data::PaymentType::Gold;
    };
    // After the sort this is the gold offer with the lowest Id. The iterator stays valid because
    // offerConfigs is not changed any more.
    const auto goldOffer = std::find_if(offerConfigs.begin(), offerConfigs.end(), isGold);

    for (const auto& config : configs) {
        // Without a saved line the factory starts from value-initialised data. Its Id needs no
        // repair here, since OrderFactory takes it from the configuration.
        Data::OrderFactoryData saved{};
        for (const auto& line : factories)
            if (line.Id == config->Id) {
                saved = line;
                break;
            }
        // Configured products missing from the warehouse are left out, and the rest keep their
        // configuration order.
        std::vector<WarehouseProduct*> products;
        for (const auto& line : config->Products)
            if (WarehouseProduct* stock = warehouse.GetItem(line.ProductId)) products.push_back(stock);
        // Counts the products found, not those configured: five configured with two in the
        // warehouse is an error.
        if (products.size() < static_cast<std::size_t>(OrderFactoryConfig::MinimumProductCount))
            Config::ThrowBrokenAsset(AssetName(*config), "OrderFactoryConfig.Products",
                                     "only " + std::to_string(products.size()) +
                                         " of its products are in the warehouse, an order needs 3");
        // The unlock region is looked up as the warehouse product with the same Id; its
        // UpgradePrice is needed for the gold price below.
        const WarehouseProduct* region = warehouse.GetItem(config->UnlockRegionId);
        if (!region)
            Config::ThrowBrokenAsset(
                AssetName(*config), "OrderFactoryConfig.UnlockRegionId",
                "the warehouse has no product " + std::to_string(config->UnlockRegionId));
        OrderFactory& factory = _items.Add(
            config->Id, std::make_unique<OrderFactory>(saved, config, std::move(products), offerConfigs));
        // Without a gold offer no price is changed. Otherwise the configured price acts as a
        // multiplier: a Price of 2 with an UpgradePrice of 500 sets 1000, so the same offer can
        // cost different amounts in different factories.
        if (goldOffer == offerConfigs.end()) continue;
        // Every factory holds the same offers, so its first gold offer is the first gold offer overall.
        if (OrderManagerOffer* offer = factory.Managers().GetItem((*goldOffer)->Id))
            offer->SetPrice((*goldOffer)->PaymentData.Price * region->Product().Config().UpgradePrice);
    }
}

void OrderFactoryCollection::SetPrestigeValue() {
    // Closes the factories without raising an event; their levels, orders and staff remain for
    // GetData.
    for (OrderFactory& factory : *this) factory.SetPrestigeValue();
}

std::vector<Data::OrderFactoryData> OrderFactoryCollection::GetData() const {
    std::vector<Data::OrderFactoryData> data;
    data.reserve(Count());
    // Only configured factories are written, so a saved line without a configuration is dropped at
    // the next save.
    for (const OrderFactory& factory : *this) data.push_back(factory.GetData());
    return data;
}

}  // namespace Game
