// The region of one product, with the product's Id. Closed until the
// expedition with its Id is finished (region 1 opens by itself); an open
// region whose product is open runs its factory and its merchant.
#pragma once

#include <memory>
#include <vector>

#include "config/factories/FactoryConfig.h"
#include "config/factories/FactoryManagerOfferConfig.h"
#include "framework/common/Event.h"
#include "framework/values/currencies/ICurrency.h"
#include "game/model/economy/factories/Factory.h"
#include "game/model/saving/RegionCollectionData.h"

namespace Game {

class Product;
class Warehouse;

class IslandRegion {
public:
    // The region's factory always belongs to the given product: a saved factory
    // Id of 0, or one naming another product, is replaced by the product's Id.
    IslandRegion(const Data::RegionData& data, ::Game::Product& product,
                 std::shared_ptr<const Core::Factories::Data::FactoryConfig> factoryConfig,
                 Warehouse& warehouse, ICurrency<double>& gold,
                 const std::vector<std::shared_ptr<const Core::Factories::Data::FactoryManagerOfferConfig>>&
                     managerOffers);
    IslandRegion(const IslandRegion&) = delete;
    IslandRegion& operator=(const IslandRegion&) = delete;

    Pelm::Event<IslandRegion&>& Opened() { return opened_; }
    Pelm::Event<IslandRegion&>& Closed() { return closed_; }
    int Id() const { return id_; }
    bool IsOpen() const { return isOpen_; }
    ::Game::Factory& Factory() { return *factory_; }
    ::Game::Product& Product() const { return product_; }

    // Nothing when open already; otherwise runs the factory when the product is
    // open, then opens and raises Opened.
    void Open();
    // Closed, the factory back to level 0; Closed is raised also when closed already.
    void SetPrestigeValue();
    // The full reset when Id > halfId; the lower regions keep everything.
    void SetPartialPrestigeValue(int halfId);
    Data::RegionData GetData() const;

private:
    void Run();

    Pelm::EventSource<IslandRegion&> opened_;
    Pelm::EventSource<IslandRegion&> closed_;
    int id_;
    bool isOpen_;
    ::Game::Product& product_;
    std::unique_ptr<::Game::Factory> factory_;
    Pelm::ScopedConnection productOpenedConnection_;
};

}  // namespace Game
