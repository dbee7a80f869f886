#include "game/model/economy/warehouses/RecipeWarehouse.h"

#include <algorithm>

#include "engine/core/Numbers.h"
#include "game/model/economy/warehouses/WarehouseProduct.h"

namespace Game {

IngredientWarehouse::IngredientWarehouse(::Game::WarehouseProduct& warehouseProduct, Product& product,
                                         int count)
    : warehouseProduct_(warehouseProduct), recipeIngredient_{&product, count} {
    addedConnection_ = warehouseProduct_.Added().Subscribe([this](std::int64_t) { added_.Raise(); });
    changedConnection_ =
        warehouseProduct_.InStock().ValueChanged().Subscribe([this](std::int64_t) { changed_.Raise(); });
}

std::int64_t IngredientWarehouse::GetMaxCountProduction() const {
    return warehouseProduct_.GetFreeProductCount() / recipeIngredient_.Count;
}

void IngredientWarehouse::SpendFor(std::int64_t count) {
    warehouseProduct_.TrySpend(Engine::SaturatingMul<std::int64_t>(count, recipeIngredient_.Count));
}

RecipeWarehouse::RecipeWarehouse(Product& product,
                                 std::vector<std::unique_ptr<IngredientWarehouse>> ingredients)
    : _product(product), _ingredients(std::move(ingredients)) {
    for (auto& ingredient : _ingredients)
        connections_.emplace_back(ingredient->Added().Subscribe([this] { added_.Raise(); }));
}

std::int64_t RecipeWarehouse::SpendMaxCountProducts(std::int64_t multiplier) {
    std::int64_t count = multiplier;
    for (const auto& ingredient : _ingredients) count = std::min(count, ingredient->GetMaxCountProduction());
    for (const auto& ingredient : _ingredients) ingredient->SpendFor(count);
    return count;
}

}  // namespace Game
