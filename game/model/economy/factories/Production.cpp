/*
 * Keeps a factory's level, its on/off switch and its batch cycle in step. The switch is what the
 * event and the save report, while the cycle has an active flag of its own, so a change of the
 * switch has to be handed on to the cycle separately. Building ends with EndLoading, after the
 * cycle has had its chance to start.
 */
#include "game/model/economy/factories/Production.h"

#include "game/model/economy/products/Product.h"
#include "game/model/economy/warehouses/WarehouseProduct.h"

namespace Game {

Production::Production(const Data::ProductionData& data, ::Game::WarehouseProduct& warehouseProduct,
                       std::unique_ptr<::Game::RecipeWarehouse> recipeWarehouse,
                       const Core::Factories::Data::FactoryConfig& config)
    : warehouseProduct_(warehouseProduct),
      recipeWarehouse_(std::move(recipeWarehouse)),
      level_(data.Level, MaximumLevel),
      upgradePrice_(level_, warehouseProduct.Product().Config().UpgradePrice,
                    config.Production.CoefUpgradePrice),
      productionCycle_(data.ProductionCycle, level_, warehouseProduct) {
    // The switch begins as true, so a save that was working raises nothing here; the cycle begins
    // inactive and needs the next call in either case.
    SetIsWorking(data.IsWorking);
    productionCycle_.SetActive(_isWorking);
    // Must follow SetActive: a batch started there keeps its size open to boosters only because
    // loading has not ended yet.
    productionCycle_.EndLoading();
}

::Game::Product& Production::Product() const {
    return warehouseProduct_.Product();
}

void Production::SetIsWorking(bool isWorking) {
    if (isWorking == _isWorking) return;
    _isWorking = isWorking;
    stateWorkingChanged_.Raise(isWorking);
}

void Production::Upgrade(int levels) {
    level_.Upgrade(levels);
    upgraded_.Raise();
}

void Production::Activate() {
    SetIsWorking(true);
    productionCycle_.SetActive(true);
}

void Production::ChangeStateWorking() {
    if (level_.Value() != 0) {
        SetIsWorking(!_isWorking);
        productionCycle_.SetActive(_isWorking);
    } else if (_isWorking) {
        SetIsWorking(false);
    }
}

// The cycle is switched off before level and power fall, so a waiter woken by those changes finds
// it inactive and starts no batch.
void Production::SetPrestigeValue() {
    SetIsWorking(false);
    productionCycle_.SetActive(false);
    level_.SetValue(0);
    productionCycle_.Power().Current().Set(0);
}

Data::ProductionData Production::GetData() const {
    Data::ProductionData data;
    data.ProductId = Product().Config().Id;
    data.Level = level_.Value();
    data.IsWorking = _isWorking;
    data.ProductionCycle = productionCycle_.GetStateData();
    // The chosen power is saved inside ProductionCycle, and this field is written as 0.
    data.ProductionCapacity = 0;
    return data;
}

}  // namespace Game
