// The stock of one product: bounded by a capacity that the warehouse upgrade
// scales, with a reserve that automatic consumers leave alone, and the
// per-minute figures of what arrives and what is taken away.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/boosters/Capacity.h"
#include "framework/common/Event.h"
#include "framework/values/IValue.h"
#include "framework/values/VariableVolume.h"
#include "framework/values/currencies/LongCurrency.h"
#include "game/model/economy/warehouses/ProductArrival.h"
#include "game/model/economy/warehouses/ProductConsumption.h"
#include "game/model/economy/warehouses/RecipeWarehouse.h"
#include "game/model/saving/WarehouseData.h"

namespace Game {

class Product;

class WarehouseProduct {
public:
    // The stock loads as saved, even above the capacity; the reserve is
    // clamped into [0, capacity / 2].
    WarehouseProduct(const Data::ProductWarehouseData& data, ::Game::Product& product,
                     std::unique_ptr<RecipeWarehouse> recipe, int baseCapacity);
    WarehouseProduct(const WarehouseProduct&) = delete;
    WarehouseProduct& operator=(const WarehouseProduct&) = delete;

    // The stock level after each Add.
    Pelm::Event<std::int64_t>& Added() { return added_; }
    // The amount of each successful TrySpend.
    Pelm::Event<std::int64_t>& Spent() { return spent_; }
    Pelm::Event<bool>& FullStateChanged() { return fullStateChanged_; }

    bool IsFull() const { return _isFull; }
    ::Game::Product& Product() const { return product_; }
    RecipeWarehouse& Recipe() const { return *recipe_; }
    ::Game::Capacity& Capacity() { return capacity_; }
    const ::Game::Capacity& Capacity() const { return capacity_; }
    VariableVolume& ReserveStock() { return reserveStock_; }
    const VariableVolume& ReserveStock() const { return reserveStock_; }
    ProductArrival& Arrival() { return arrival_; }
    ProductConsumption& Consumption() { return consumption_; }
    Pelm::Common::Values::IValue<std::int64_t>& InStock() { return _inStock; }
    const Pelm::Common::Values::IValue<std::int64_t>& InStock() const { return _inStock; }
    // The stock currency itself, for its FailedSpend.
    ICurrency<std::int64_t>& StockCurrency() { return _inStock; }

    // Stores what fits: the stock becomes min(stock + count, capacity).
    void Add(std::int64_t count);
    // All or nothing; a shortfall is reported through the stock's FailedSpend.
    [[nodiscard]] bool TrySpend(std::int64_t count);
    // Capacity minus stock; negative while the stock is above the capacity.
    std::int64_t GetFreeSpace() const;
    // The stock above the reserve: what factories, merchants and managers may take.
    std::int64_t GetFreeProductCount() const;
    // The stock empties; reserve and capacity stay.
    void SetPrestigeValue();
    Data::ProductWarehouseData GetData() const;

private:
    void CheckFull();
    void OnCapacityChanged();

    Pelm::EventSource<std::int64_t> added_;
    Pelm::EventSource<std::int64_t> spent_;
    Pelm::EventSource<bool> fullStateChanged_;
    bool _isFull = false;
    ::Game::Product& product_;
    std::unique_ptr<RecipeWarehouse> recipe_;
    ProductArrival arrival_;
    ProductConsumption consumption_;
    ::Game::Capacity capacity_;
    LongCurrency _inStock;
    VariableVolume reserveStock_;
    Pelm::ScopedConnection capacityConnection_;
    Pelm::ScopedConnection stockConnection_;
};

}  // namespace Game
