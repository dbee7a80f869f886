/*
 * Holds one product's stock between additions, spending and a changing capacity. Changes of stock
 * or capacity lead to CheckFull, which keeps _isFull current, and a capacity change also moves the
 * reserve's limit. Added and Spent are raised by Add and TrySpend themselves, after the stock has
 * changed.
 */
#include "game/model/economy/warehouses/WarehouseProduct.h"

#include <algorithm>

#include "engine/core/Numbers.h"
#include "game/model/economy/products/Product.h"

namespace Game {

WarehouseProduct::WarehouseProduct(const Data::ProductWarehouseData& data, ::Game::Product& product,
                                   std::unique_ptr<RecipeWarehouse> recipe, int baseCapacity)
    : product_(product),
      recipe_(std::move(recipe)),
      arrival_(product.Config().FactoryCount),
      capacity_(Engine::SaturatingMul(baseCapacity, product.Config().ProductionCount)),
      _inStock(data.InStock),
      reserveStock_(data.ReserveStock, 0, capacity_.Value() / 2) {
    capacityConnection_ = capacity_.ValueChanged().Subscribe([this](std::int64_t) { OnCapacityChanged(); });
    stockConnection_ = _inStock.ValueChanged().Subscribe([this](std::int64_t) { CheckFull(); });
    // Covers a stock that loads full, since the subscriptions above report only later changes.
    CheckFull();
}

void WarehouseProduct::CheckFull() {
    const bool full = _inStock.Value() >= capacity_.Value();
    // Raises the event only when the state flips, not on every change of a stock that stays full.
    if (full == _isFull) return;
    _isFull = full;
    fullStateChanged_.Raise(full);
}

void WarehouseProduct::OnCapacityChanged() {
    reserveStock_.SetMaximum(capacity_.Value() / 2);
    CheckFull();
}

void WarehouseProduct::Add(std::int64_t count) {
    const std::int64_t stock = _inStock.Value();
    const std::int64_t capacity = capacity_.Value();
    // With 90 of 100 in stock, adding 25 is cut to 10. The saturating sum keeps a huge count from
    // wrapping round and slipping under the limit.
    if (Engine::SaturatingAdd(stock, count) > capacity) count = Engine::SaturatingSub(capacity, stock);
    _inStock.Add(count);
    added_.Raise(_inStock.Value());
}

// The reserve is not checked here; callers that must respect it ask GetFreeProductCount first.
bool WarehouseProduct::TrySpend(std::int64_t count) {
    if (!_inStock.TrySpend(count)) return false;
    spent_.Raise(count);
    return true;
}

std::int64_t WarehouseProduct::GetFreeSpace() const {
    return Engine::SaturatingSub(capacity_.Value(), _inStock.Value());
}

// A reserve larger than the stock gives 0, not a negative count: 30 in stock with 50 reserved
// leaves nothing free.
std::int64_t WarehouseProduct::GetFreeProductCount() const {
    return std::max<std::int64_t>(0, Engine::SaturatingSub(_inStock.Value(), reserveStock_.Value()));
}

void WarehouseProduct::SetPrestigeValue() {
    // Raises neither Added nor Spent; the full state follows through the stock's own change event.
    _inStock.Set(0);
}

Data::ProductWarehouseData WarehouseProduct::GetData() const {
    return {product_.Config().Id, _inStock.Value(), reserveStock_.Value()};
}

}  // namespace Game
