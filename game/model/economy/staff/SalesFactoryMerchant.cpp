/*
 * Turns free stock into gold and merchant experience, scaled by the bonuses of the current
 * BonusContext.
 */
#include "game/model/economy/staff/SalesFactoryMerchant.h"

#include <algorithm>

#include "game/model/economy/products/Product.h"
#include "game/model/economy/staff/FactoryMerchant.h"
#include "game/model/economy/warehouses/WarehouseProduct.h"
#include "game/model/state/bonuses/BonusContext.h"

namespace Game {

IBoosterGroup& SalesFactoryMerchant::ExperienceBonus() {
    return Core::BonusContext::Current().MerchantExperience();
}

SalesFactoryMerchant::PriceBonusValue& SalesFactoryMerchant::PriceBonus() {
    return Core::BonusContext::Current().MerchantPrice();
}

SalesFactoryMerchant::SalesFactoryMerchant(::Game::WarehouseProduct& warehouseProduct,
                                           ICurrency<double>& gold)
    : _warehouseProduct(warehouseProduct), _gold(gold) {}

// The stock is spent first, and when that fails neither gold nor experience is given. With a
// volume of 50 and 30 free, 30 units go; at multiplier 2, sell price 4 and price bonus 1.5 they
// bring 360 gold.
void SalesFactoryMerchant::Sell(FactoryMerchant& merchant) {
    const std::int64_t count =
        std::min(merchant.Sales().Current().Value(), _warehouseProduct.GetFreeProductCount());
    if (!_warehouseProduct.TrySpend(count)) return;
    const double units = static_cast<double>(count);
    _gold.Add(merchant.MultiplierPrice().Value() * units * _warehouseProduct.Product().SellPrice().Value() *
              PriceBonus().Value());
    // The experience bonus counts in full: 1.9 is 1.9.
    merchant.Experience().Add(units * ExperienceBonus().Value());
}

}  // namespace Game
