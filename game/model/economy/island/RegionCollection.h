// The island's regions, one per warehouse product, by Id in ascending order.
#pragma once

#include <memory>
#include <vector>

#include "config/factories/FactoryConfig.h"
#include "config/factories/FactoryManagerOfferConfig.h"
#include "framework/values/currencies/ICurrency.h"
#include "game/model/economy/island/ActiveRegionCollection.h"
#include "game/model/economy/island/IslandRegion.h"
#include "game/model/saving/RegionCollectionData.h"
#include "game/model/state/ItemCollection.h"

namespace Game {

class Warehouse;

class RegionCollection : public ItemCollection<IslandRegion> {
public:
    using ManagerOffers =
        std::vector<std::shared_ptr<const Core::Factories::Data::FactoryManagerOfferConfig>>;

    // Loads the factory configuration and every manager offer.
    RegionCollection(const std::vector<Data::RegionData>& regions, Warehouse& warehouse,
                     ICurrency<double>& gold);
    // Saved lines are matched to warehouse products by Id. A line whose product is not in the
    // warehouse is ignored, and so is absent from the next GetData.
    RegionCollection(const std::vector<Data::RegionData>& regions, Warehouse& warehouse,
                     ICurrency<double>& gold,
                     std::shared_ptr<const Core::Factories::Data::FactoryConfig> factoryConfig,
                     ManagerOffers managerOffers);

    ActiveRegionCollection& ActiveRegions() { return activeRegions_; }

    // Each region raises its own Closed event, so listeners get one call per region.
    void SetPrestigeValue();
    // With halfId 4, regions 5 and up reset.
    void SetPartialPrestigeValue(int halfId);
    // One line per region, closed ones included, in a form the constructor accepts again.
    std::vector<Data::RegionData> GetData() const;

private:
    std::shared_ptr<const Core::Factories::Data::FactoryConfig> factoryConfig_;
    ManagerOffers managerOffers_;
    // Receives *this at construction and, as a member of the derived class, is destroyed before
    // the regions held by the base.
    ActiveRegionCollection activeRegions_;
};

}  // namespace Game
