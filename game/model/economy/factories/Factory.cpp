/*
 * Assembles a factory around the stock of its product and ties it into the warehouse. The
 * constructor works in a fixed order: production first, then the merchants and managers, then the
 * entries in the flow figures, and last the subscription to the product's opening. Saving gathers
 * the record of each part under the product's Id.
 */
#include "game/model/economy/factories/Factory.h"

#include <stdexcept>
#include <string>

#include "game/model/economy/products/Product.h"
#include "game/model/economy/warehouses/Warehouse.h"
#include "game/model/economy/warehouses/WarehouseProduct.h"

namespace Game {

namespace {

// Turns a missing stock into an exception, because the factory holds its stock by reference and
// has no state without one.
WarehouseProduct& StockOf(Warehouse& warehouse, int id) {
    WarehouseProduct* stock = warehouse.GetItem(id);
    if (!stock)
        throw std::invalid_argument("A factory needs the stock of its product, and product " +
                                    std::to_string(id) + " has none");
    return *stock;
}

}  // namespace

Factory::Factory(
    const Data::FactoryData& data, std::shared_ptr<const Core::Factories::Data::FactoryConfig> config,
    Warehouse& warehouse, ICurrency<double>& gold,
    const std::vector<std::shared_ptr<const Core::Factories::Data::FactoryManagerOfferConfig>>& managerOffers)
    : id_(data.Id),
      warehouseProduct_(StockOf(warehouse, data.Id)),
      _config(std::move(config)),
      _warehouse(warehouse) {
    auto recipe = warehouse.GetRecipeWarehouse(warehouseProduct_.Product());
    production_ =
        std::make_unique<::Game::Production>(data.Production, warehouseProduct_, std::move(recipe), *_config);
    merchants_ = std::make_unique<FactoryMerchantCollection>(data.Merchants.ActiveMerchant.Id,
                                                             data.Merchants.MerchantOffers,
                                                             _config->Merchants, warehouseProduct_, gold);
    // Managers are handed the production itself, so it must be built before them; being declared
    // after it in the class, they are also destroyed before it.
    managers_ = std::make_unique<FactoryManagerCollection>(
        data.Managers.ActiveManager.Id, data.Managers.ManagerOffers, managerOffers, *production_);
    warehouseProduct_.Arrival().Add(*production_);
    warehouseProduct_.Consumption().SetActiveMerchant(merchants_->ActiveMerchant());
    // The ingredients are read back through production_, since recipe was moved into it above.
    // Each ingredient's stock gets this factory as a consumer, with the amount the recipe asks
    // for.
    for (const auto& ingredient : production_->RecipeWarehouse())
        ingredient->WarehouseProduct().Consumption().Add(*this, ingredient->RecipeIngredient().Count);
    SetIsBusy(true);
    // Subscribed after the build, so the product opened while the save is restored
    // raises nothing; a product opened again does not raise the level again.
    openedConnection_ = warehouseProduct_.Product().Opened().Subscribe([this](Product&) {
        if (production_->Level().Value() == 0) production_->Upgrade(1);
    });
}

void Factory::SetIsBusy(bool isBusy) {
    // Setting the same value again raises no event, so listeners hear real changes only.
    if (isBusy == _isBusy) return;
    _isBusy = isBusy;
    stateBusyChanged_.Raise(isBusy);
}

// Production is reset first; the merchant is then made inactive before its timer is asked to
// start. The collections themselves are not touched, which is why the staff stay.
void Factory::SetPrestigeValue() {
    production_->SetPrestigeValue();
    merchants_->ActiveMerchant().SetIsActive(false);
    merchants_->ActiveMerchant().TryStartTimer();
}

Data::FactoryData Factory::GetData() const {
    Data::FactoryData data;
    data.Id = id_;
    data.Production = production_->GetData();
    data.Merchants = merchants_->GetData();
    data.Managers = managers_->GetData();
    return data;
}

}  // namespace Game
