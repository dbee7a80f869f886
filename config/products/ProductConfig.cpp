/*
 * Loads the product catalogue and checks it as a whole, since products refer to each other by Id.
 * Check first collects every Id, then looks for gaps, and only then follows the recipe and
 * research references. Each reference must point to a lower Id, so the references cannot form a
 * circle. LoadAll returns the products by ascending Id, which puts each one after the products it
 * names.
 */
#include "config/products/ProductConfig.h"

#include <algorithm>
#include <map>
#include <string>

#include "config/common/FolderChecks.h"

namespace Game::Core::Products::Data {

namespace {

// Field("Recipe", 0, "Count") gives "ProductConfig.Recipe[0].Count". The views are turned into
// strings first because + does not join a std::string and a string_view in older standards.
std::string Field(std::string_view list, std::size_t index, std::string_view name) {
    return "ProductConfig." + std::string(list) + "[" + std::to_string(index) + "]." + std::string(name);
}

// A referenced product must exist and come before the product that names it.
void CheckReference(const Config::NamedAsset<ProductConfig>& asset, const std::map<int, std::string>& ids,
                    int productId, const std::string& field) {
    const int self = asset.Asset->Id;
    // Existence is tested before order, so a missing product is reported as missing even when its
    // Id is also too high.
    if (!ids.contains(productId))
        Config::ThrowBrokenAsset(asset.Path, field, "no product has the Id " + std::to_string(productId));
    // Equal Ids are rejected too, so a product cannot need itself: product 4 may name 1, 2 or 3,
    // but not 4 or 5.
    if (productId >= self)
        Config::ThrowBrokenAsset(asset.Path, field,
                                 "names product " + std::to_string(productId) +
                                     ", which is not below the Id " + std::to_string(self));
}

}  // namespace

void ProductConfig::Check(const std::vector<Config::NamedAsset<ProductConfig>>& assets) {
    // Must be complete before the loop that follows references starts. If both were done in one
    // pass, a product read before the one it names would have its reference reported as unknown.
    std::map<int, std::string> ids;  // Id -> path
    for (const auto& asset : assets) {
        const int id = asset.Asset->Id;
        if (id < 1)
            Config::ThrowBrokenAsset(asset.Path, "ProductConfig.Id",
                                     "an Id must be 1 or more, got " + std::to_string(id));
        auto [it, added] = ids.emplace(id, asset.Path);
        if (!added)
            Config::ThrowBrokenAsset(
                asset.Path, "ProductConfig.Id",
                "the Id " + std::to_string(id) + " is also used by \"" + it->second + "\"");
    }
    // Regions and factories are the products' Ids: a deleted product is a gap in the folder, not a fault of
    // the next product's file.
    Config::CheckIdsWithoutGaps(Path, assets, "ProductConfig.Id", "product", 1,
                                [](const ProductConfig& c) { return c.Id; });
    for (const auto& asset : assets) {
        const ProductConfig& config = *asset.Asset;
        // The time has to be above zero, while the numbers after it may be zero.
        Config::CheckPositive(asset.Path, "ProductConfig.ProductionTime", config.ProductionTime);
        Config::CheckNotNegative(asset.Path, "ProductConfig.ProductionCount", config.ProductionCount);
        Config::CheckNotNegative(asset.Path, "ProductConfig.SellPrice", config.SellPrice);
        Config::CheckNotNegative(asset.Path, "ProductConfig.UpgradePrice", config.UpgradePrice);
        Config::CheckNotNegative(asset.Path, "ProductConfig.ResearchPoints", config.ResearchPoints);
        Config::CheckNotNegative(asset.Path, "ProductConfig.FactoryCount", config.FactoryCount);
        for (std::size_t i = 0; i < config.Recipe.size(); ++i) {
            CheckReference(asset, ids, config.Recipe[i].ProductId, Field("Recipe", i, "ProductId"));
            // A zero or negative amount is refused; an ingredient that is not needed has to be
            // left out of the list.
            if (config.Recipe[i].Count < 1)
                Config::ThrowBrokenAsset(asset.Path, Field("Recipe", i, "Count"),
                                         "must be 1 or more, got " + std::to_string(config.Recipe[i].Count));
        }
        // Research entries are checked for their reference alone, under the same lower-Id rule as
        // ingredients.
        for (std::size_t i = 0; i < config.Research.size(); ++i)
            CheckReference(asset, ids, config.Research[i].ProductId, Field("Research", i, "ProductId"));
    }
}

std::vector<std::shared_ptr<const ProductConfig>> ProductConfig::LoadAll() {
    const auto assets = Config::LoadFolder<ProductConfig>(Path);
    Check(assets);
    std::vector<std::shared_ptr<const ProductConfig>> configs;
    configs.reserve(assets.size());
    for (const auto& asset : assets) configs.push_back(asset.Asset);
    // The Ids run from 1 without gaps by now, so after sorting the product with Id n stands at
    // index n - 1.
    std::sort(configs.begin(), configs.end(), [](const auto& a, const auto& b) { return a->Id < b->Id; });
    return configs;
}

}  // namespace Game::Core::Products::Data
