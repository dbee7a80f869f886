// One product of the catalogue: its recipe, prices, production figures and the
// conditions that unlock its research. Every asset under Path is one product.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/common/ConfigAssets.h"
#include "engine/data/Record.h"

namespace Game::Core::Products::Data {

// Null, not NULL: NULL is a macro in C++.
enum class CategoryType : int {
    Null = 0,
    Wood = 1,
    Stone = 2,
    Copper = 3,
    Bronze = 4,
    Cloth = 5,
    Iron = 6,
    Steel = 7
};
enum class ResearchType : int { Null = 0, Researched = 1, Opened = 2 };

struct IngredientConfigData {
    int ProductId = 0;
    int Count = 0;  // units consumed per unit of batch count
};
ISLE_RECORD(IngredientConfigData, ProductId, Count);

struct RequiredResearchConfigData {
    int ProductId = 0;
    ResearchType Type = ResearchType::Null;
};
ISLE_RECORD(RequiredResearchConfigData, ProductId, Type);

struct ProductConfig {
    static constexpr std::string_view Path = "Data/Configs/Products/";

    int Id = 0;
    CategoryType Category = CategoryType::Null;
    std::string Name;  // text key
    std::string Icon;  // sprite name
    int ProductionCount = 0;
    float ProductionTime = 0;  // seconds per batch
    double SellPrice = 0;
    double UpgradePrice = 0;
    double ResearchPoints = 0;
    int FactoryCount = 0;
    std::vector<IngredientConfigData> Recipe;
    std::vector<RequiredResearchConfigData> Research;

    // Every product asset, checked (see Check) and sorted by Id.
    static std::vector<std::shared_ptr<const ProductConfig>> LoadAll();
    // The catalogue's invariants, which the model relies on: Ids 1..N, each
    // once; recipes and research conditions name only lower Ids; ingredient
    // counts and production times are positive (both divide).
    static void Check(const std::vector<Config::NamedAsset<ProductConfig>>& assets);
};
ISLE_RECORD(ProductConfig, Id, Category, Name, Icon, ProductionCount, ProductionTime, SellPrice, UpgradePrice,
            ResearchPoints, FactoryCount, Recipe, Research);

}  // namespace Game::Core::Products::Data
