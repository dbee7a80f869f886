// The factory of one region: its production, its staff, and its place in the
// warehouse's flow figures. Opening the product takes it from level 0 to 1.
#pragma once

#include <memory>
#include <vector>

#include "config/factories/FactoryConfig.h"
#include "config/factories/FactoryManagerOfferConfig.h"
#include "framework/common/Event.h"
#include "framework/values/currencies/ICurrency.h"
#include "game/model/economy/factories/Production.h"
#include "game/model/economy/staff/FactoryManagerCollection.h"
#include "game/model/economy/staff/FactoryMerchantCollection.h"
#include "game/model/saving/FactoryData.h"

namespace Game {

class Warehouse;
class WarehouseProduct;

class Factory {
public:
    // FactoryData::Id names the product, which must have a stock in the warehouse.
    Factory(const Data::FactoryData& data, std::shared_ptr<const Core::Factories::Data::FactoryConfig> config,
            Warehouse& warehouse, ICurrency<double>& gold,
            const std::vector<std::shared_ptr<const Core::Factories::Data::FactoryManagerOfferConfig>>&
                managerOffers);
    Factory(const Factory&) = delete;
    Factory& operator=(const Factory&) = delete;

    Pelm::Event<bool>& StateBusyChanged() { return stateBusyChanged_; }
    int Id() const { return id_; }
    // Set once the factory is built; never cleared.
    bool IsBusy() const { return _isBusy; }
    ::Game::Production& Production() { return *production_; }
    FactoryMerchantCollection& Merchants() { return *merchants_; }
    FactoryManagerCollection& Managers() { return *managers_; }
    ::Game::WarehouseProduct& WarehouseProduct() const { return warehouseProduct_; }

    // Production off, level 0, power 0, merchant inactive; the staff stay.
    void SetPrestigeValue();
    Data::FactoryData GetData() const;

private:
    void SetIsBusy(bool isBusy);

    Pelm::EventSource<bool> stateBusyChanged_;
    int id_;
    bool _isBusy = false;
    ::Game::WarehouseProduct& warehouseProduct_;
    std::shared_ptr<const Core::Factories::Data::FactoryConfig> _config;
    Warehouse& _warehouse;
    std::unique_ptr<::Game::Production> production_;
    std::unique_ptr<FactoryMerchantCollection> merchants_;
    std::unique_ptr<FactoryManagerCollection> managers_;
    Pelm::ScopedConnection openedConnection_;
};

}  // namespace Game
