// The stock side of a recipe: through it a factory sees whether its
// ingredients are there, takes them, and hears when more arrive.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/common/Event.h"
#include "game/model/economy/products/Recipe.h"

namespace Game {

class Product;
class WarehouseProduct;

// One ingredient's stock, seen through its recipe count.
class IngredientWarehouse {
public:
    IngredientWarehouse(::Game::WarehouseProduct& warehouseProduct, Product& product, int count);
    IngredientWarehouse(const IngredientWarehouse&) = delete;
    IngredientWarehouse& operator=(const IngredientWarehouse&) = delete;

    // The stock received an addition.
    Pelm::Event<>& Added() { return added_; }
    // The stock changed.
    Pelm::Event<>& Changed() { return changed_; }

    ::Game::WarehouseProduct& WarehouseProduct() const { return warehouseProduct_; }
    const ::Game::RecipeIngredient& RecipeIngredient() const { return recipeIngredient_; }

    // Batch counts the free stock (above the reserve) allows.
    std::int64_t GetMaxCountProduction() const;
    // Takes count x the recipe count; callers stay within GetMaxCountProduction.
    void SpendFor(std::int64_t count);

private:
    Pelm::EventSource<> added_;
    Pelm::EventSource<> changed_;
    ::Game::WarehouseProduct& warehouseProduct_;
    ::Game::RecipeIngredient recipeIngredient_;
    Pelm::ScopedConnection addedConnection_;
    Pelm::ScopedConnection changedConnection_;
};

class RecipeWarehouse {
public:
    RecipeWarehouse(Product& product, std::vector<std::unique_ptr<IngredientWarehouse>> ingredients);
    RecipeWarehouse(const RecipeWarehouse&) = delete;
    RecipeWarehouse& operator=(const RecipeWarehouse&) = delete;

    // One of the ingredients received stock.
    Pelm::Event<>& Added() { return added_; }

    // The largest batch count up to multiplier that every ingredient's free
    // stock allows; its ingredients are taken. Without ingredients: multiplier.
    std::int64_t SpendMaxCountProducts(std::int64_t multiplier);
    bool IsEmpty() const { return _ingredients.empty(); }

    auto begin() const { return _ingredients.begin(); }
    auto end() const { return _ingredients.end(); }
    std::size_t size() const { return _ingredients.size(); }

private:
    Pelm::EventSource<> added_;
    Product& _product;
    std::vector<std::unique_ptr<IngredientWarehouse>> _ingredients;
    std::vector<Pelm::ScopedConnection> connections_;
};

}  // namespace Game
