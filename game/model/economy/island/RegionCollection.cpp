/*
 * Builds one region for each product in the warehouse and joins it with its saved line. The
 * warehouse, not the save, decides which regions exist. Resets and saving then pass over the
 * regions one by one.
 */
#include "game/model/economy/island/RegionCollection.h"

#include "game/model/economy/products/Product.h"
#include "game/model/economy/warehouses/Warehouse.h"

namespace Game {

RegionCollection::RegionCollection(const std::vector<Data::RegionData>& regions, Warehouse& warehouse,
                                   ICurrency<double>& gold)
    : RegionCollection(regions, warehouse, gold, Core::Factories::Data::FactoryConfig::Load(),
                       Core::Factories::Data::FactoryManagerOfferConfig::LoadAll()) {}

RegionCollection::RegionCollection(const std::vector<Data::RegionData>& regions, Warehouse& warehouse,
                                   ICurrency<double>& gold,
                                   std::shared_ptr<const Core::Factories::Data::FactoryConfig> factoryConfig,
                                   ManagerOffers managerOffers)
    : factoryConfig_(std::move(factoryConfig)),
      managerOffers_(std::move(managerOffers)),
      activeRegions_(*this) {
    for (WarehouseProduct& stock : warehouse) {
        Product& product = stock.Product();
        const int id = product.Config().Id;
        // Stays value-initialised when the save has no line for this product, as for a newly added
        // one. If an Id occurs twice, the first line wins.
        Data::RegionData saved{};
        for (const auto& line : regions)
            if (line.Id == id) {
                saved = line;
                break;
            }
        // Gives the unsaved case its Id as well.
        saved.Id = id;
        // Uses the members factoryConfig_ and managerOffers_, since the constructor parameters
        // were moved from.
        IslandRegion& region = _items.Add(
            id,
            std::make_unique<IslandRegion>(saved, product, factoryConfig_, warehouse, gold, managerOffers_));
        // activeRegions_ was constructed while the collection was still empty, so each region is
        // handed to it as it is added.
        activeRegions_.FollowRegion(region);
    }
}

void RegionCollection::SetPrestigeValue() {
    for (IslandRegion& region : *this) region.SetPrestigeValue();
}

void RegionCollection::SetPartialPrestigeValue(int halfId) {
    for (IslandRegion& region : *this) region.SetPartialPrestigeValue(halfId);
}

std::vector<Data::RegionData> RegionCollection::GetData() const {
    std::vector<Data::RegionData> data;
    data.reserve(Count());
    for (const IslandRegion& region : *this) data.push_back(region.GetData());
    return data;
}

}  // namespace Game
