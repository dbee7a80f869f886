// What one unit of production power uses up: ingredients in configuration order.
#pragma once

#include <vector>

namespace Game {

class Product;

struct RecipeIngredient {
    ::Game::Product* Product = nullptr;
    int Count = 0;
};

class Recipe {
public:
    Recipe() = default;
    explicit Recipe(std::vector<RecipeIngredient> ingredients) : _ingredients(std::move(ingredients)) {}

    auto begin() const { return _ingredients.begin(); }
    auto end() const { return _ingredients.end(); }
    std::size_t size() const { return _ingredients.size(); }
    bool empty() const { return _ingredients.empty(); }

private:
    std::vector<RecipeIngredient> _ingredients;
};

}  // namespace Game
