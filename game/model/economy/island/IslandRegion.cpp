/*
 * Ties a product's factory to the open state of its region. Run needs both the region and the
 * product open, and whichever opens second triggers it: Open checks the product, and the handler
 * on the product's Opened event checks the region. A prestige clears isOpen_, so a later product
 * opening does nothing here until Open is called again.
 */
#include "game/model/economy/island/IslandRegion.h"

#include "game/model/economy/products/Product.h"

namespace Game {

namespace {

Data::FactoryData OwnFactory(const Data::RegionData& data, int productId) {
    // The change is made on a copy, because data is the caller's saved line and stays as loaded.
    Data::FactoryData factory = data.Factory;
    factory.Id = productId;
    return factory;
}

}  // namespace

IslandRegion::IslandRegion(
    const Data::RegionData& data, ::Game::Product& product,
    std::shared_ptr<const Core::Factories::Data::FactoryConfig> factoryConfig, Warehouse& warehouse,
    ICurrency<double>& gold,
    const std::vector<std::shared_ptr<const Core::Factories::Data::FactoryManagerOfferConfig>>& managerOffers)
    : id_(product.Config().Id), isOpen_(data.IsOpen), product_(product) {
    factory_ = std::make_unique<::Game::Factory>(OwnFactory(data, id_), std::move(factoryConfig), warehouse,
                                                 gold, managerOffers);
    // A region loaded as open starts its merchant here; activating the production is left to Run.
    if (isOpen_) {
        auto& merchant = factory_->Merchants().ActiveMerchant();
        merchant.SetIsActive(true);
        merchant.TryStartTimer();
    }
    // After the factory's own listener, which takes the production to level 1 first.
    productOpenedConnection_ = product_.Opened().Subscribe([this](::Game::Product&) {
        if (isOpen_) Run();
    });
}

void IslandRegion::Run() {
    factory_->Production().Activate();
    auto& merchant = factory_->Merchants().ActiveMerchant();
    merchant.SetIsActive(true);
    merchant.TryStartTimer();
}

void IslandRegion::Open() {
    if (isOpen_) return;
    // Run comes before the Opened event, so with an open product subscribers find the factory
    // already activated.
    if (product_.IsOpen()) Run();
    isOpen_ = true;
    opened_.Raise(*this);
}

void IslandRegion::SetPrestigeValue() {
    isOpen_ = false;
    factory_->SetPrestigeValue();
    closed_.Raise(*this);
}

void IslandRegion::SetPartialPrestigeValue(int halfId) {
    // With halfId 5, region 6 resets and region 5 raises no event.
    if (id_ > halfId) SetPrestigeValue();
}

Data::RegionData IslandRegion::GetData() const {
    return {id_, isOpen_, factory_->GetData()};
}

}  // namespace Game
