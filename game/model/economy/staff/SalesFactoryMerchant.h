// A factory's merchant sales: each sale takes up to the chosen volume of the
// free stock (the reserve stays) and pays for it in gold.
#pragma once

#include <memory>

#include "framework/boosters/Booster.h"
#include "framework/boosters/FoldingBoosterGroup.h"
#include "framework/boosters/IBoosterGroup.h"
#include "framework/boosters/VariableBooster.h"
#include "framework/boosters/VariableBoosterValue.h"
#include "framework/values/currencies/ICurrency.h"

namespace Game {

class FactoryMerchant;
class WarehouseProduct;

class SalesFactoryMerchant {
public:
    using PriceBonusValue = Pelm::Boosters::VariableBoosterValue<VariableBooster, FoldingBoosterGroup>;

    // Shared by every factory of the model: 1 + the global merchant-experience bonus.
    static IBoosterGroup& ExperienceBonus();
    // Shared by every factory of the model: 1 + the global merchant-profit bonus (added to its BoosterGroup()).
    static PriceBonusValue& PriceBonus();

    SalesFactoryMerchant(::Game::WarehouseProduct& warehouseProduct, ICurrency<double>& gold);
    SalesFactoryMerchant(const SalesFactoryMerchant&) = delete;
    SalesFactoryMerchant& operator=(const SalesFactoryMerchant&) = delete;

    void Sell(FactoryMerchant& merchant);

private:
    ::Game::WarehouseProduct& _warehouseProduct;
    ICurrency<double>& _gold;
};

}  // namespace Game
