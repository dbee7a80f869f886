// The checks every timed-upgrade ladder shares (warehouse and research): a
// level has at most one entry, levels start at 1, and every requirement names
// a product of the catalogue.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "config/common/ConfigAssets.h"
#include "config/products/ProductConfig.h"

namespace Game::Config {

template <class Entry>
void CheckUpgradeLadder(
    std::string_view path, std::string_view recordName, const std::vector<Entry>& upgrades,
    const std::vector<std::shared_ptr<const Core::Products::Data::ProductConfig>>& products) {
    std::set<int> productIds;
    for (const auto& product : products) productIds.insert(product->Id);
    std::set<int> levels;
    for (std::size_t i = 0; i < upgrades.size(); ++i) {
        const std::string entry = std::string(recordName) + ".Upgrades[" + std::to_string(i) + "]";
        const int level = upgrades[i].Level;
        if (level < 1)
            ThrowBrokenAsset(path, entry + ".Level", "must be 1 or more, got " + std::to_string(level));
        if (!levels.insert(level).second)
            ThrowBrokenAsset(path, entry + ".Level",
                             "the level " + std::to_string(level) + " has another entry");
        for (std::size_t j = 0; j < upgrades[i].Products.size(); ++j) {
            const int productId = upgrades[i].Products[j].ProductId;
            if (!productIds.contains(productId))
                ThrowBrokenAsset(path, entry + ".Products[" + std::to_string(j) + "].ProductId",
                                 "no product has the Id " + std::to_string(productId));
        }
    }
}

}  // namespace Game::Config
