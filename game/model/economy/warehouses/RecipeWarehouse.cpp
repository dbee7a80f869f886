/*
 * Links a recipe to the stocks of its ingredients. Each IngredientWarehouse translates between
 * stock units and batches, and RecipeWarehouse combines them to find and take the largest batch
 * count they can all supply. Additions to a stock travel the other way, through the ingredient's
 * Added to the recipe's.
 */
#include "game/model/economy/warehouses/RecipeWarehouse.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Numbers.h"
#include "game/model/economy/products/Product.h"
#include "game/model/economy/warehouses/WarehouseProduct.h"

namespace Game {

IngredientWarehouse::IngredientWarehouse(::Game::WarehouseProduct& warehouseProduct, Product& product,
                                         int count)
    : warehouseProduct_(warehouseProduct), recipeIngredient_{&product, count} {
    addedConnection_ = warehouseProduct_.Added().Subscribe([this](std::int64_t) { added_.Raise(); });
    changedConnection_ =
        warehouseProduct_.InStock().ValueChanged().Subscribe([this](std::int64_t) { changed_.Raise(); });
}

// Integer division drops an incomplete batch: 17 free units at 5 per batch allow 3. The recipe
// count must not be zero.
std::int64_t IngredientWarehouse::GetMaxCountProduction() const {
    return warehouseProduct_.GetFreeProductCount() / recipeIngredient_.Count;
}

void IngredientWarehouse::SpendFor(std::int64_t count) {
    // Saturates instead of overflowing, so a huge batch count cannot wrap round to a small or
    // negative amount.
    const std::int64_t units = Engine::SaturatingMul<std::int64_t>(count, recipeIngredient_.Count);
    // The count was bounded by every ingredient's free stock just before, so a
    // refusal means the stock changed under the batch: say so rather than build from nothing.
    if (!warehouseProduct_.TrySpend(units))
        Engine::Debug::LogError("RecipeWarehouse: could not take " + std::to_string(units) + " units of product " +
                                std::to_string(recipeIngredient_.Product->Config().Id) + " for a batch");
}

RecipeWarehouse::RecipeWarehouse(Product& product,
                                 std::vector<std::unique_ptr<IngredientWarehouse>> ingredients)
    : _product(product), _ingredients(std::move(ingredients)) {
    // Only additions are passed on; a stock that shrinks raises the ingredient's Changed but
    // nothing on the recipe.
    for (auto& ingredient : _ingredients)
        connections_.emplace_back(ingredient->Added().Subscribe([this] { added_.Raise(); }));
}

std::int64_t RecipeWarehouse::SpendMaxCountProducts(std::int64_t multiplier) {
    std::int64_t count = multiplier;
    // The minimum over all ingredients has to be known before the first one is spent, or a scarce
    // later ingredient would leave earlier ones taken for nothing. With a multiplier of 10 and
    // limits of 7 and 3, each ingredient is spent for 3 batches and 3 is returned.
    for (const auto& ingredient : _ingredients) count = std::min(count, ingredient->GetMaxCountProduction());
    for (const auto& ingredient : _ingredients) ingredient->SpendFor(count);
    return count;
}

}  // namespace Game
