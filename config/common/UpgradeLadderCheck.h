// The checks every timed-upgrade ladder shares (warehouse and research): a
// level has at most one entry, levels start at 1, a level asks for at most
// kMaxUpgradeProducts products (the upgrade pages have that many rows), every
// requirement names a product of the catalogue, and times, capacities and
// counts are not negative.
#pragma once

#include <cstddef>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "config/common/FolderChecks.h"
#include "config/products/ProductConfig.h"

namespace Game::Config {

inline constexpr std::size_t kMaxUpgradeProducts = 3;

template <class Entry>
void CheckUpgradeLadder(
    std::string_view path, std::string_view recordName, const std::vector<Entry>& upgrades,
    const std::vector<std::shared_ptr<const Core::Products::Data::ProductConfig>>& products) {
    const std::set<int> productIds = ProductIds(products);
    std::set<int> levels;
    for (std::size_t i = 0; i < upgrades.size(); ++i) {
        const std::string entry = std::string(recordName) + ".Upgrades[" + std::to_string(i) + "]";
        const int level = upgrades[i].Level;
        if (level < 1)
            ThrowBrokenAsset(path, entry + ".Level", "must be 1 or more, got " + std::to_string(level));
        if (!levels.insert(level).second)
            ThrowBrokenAsset(path, entry + ".Level",
                             "the level " + std::to_string(level) + " has another entry");
        CheckNotNegative(path, entry + ".UpgradeTime", upgrades[i].UpgradeTime);
        CheckNotNegative(path, entry + ".MultiplierCapacity", upgrades[i].MultiplierCapacity);
        if (upgrades[i].Products.size() > kMaxUpgradeProducts)
            ThrowBrokenAsset(path, entry + ".Products",
                             std::to_string(upgrades[i].Products.size()) + " products, a level asks for at most " +
                                 std::to_string(kMaxUpgradeProducts));
        for (std::size_t j = 0; j < upgrades[i].Products.size(); ++j) {
            const std::string line = entry + ".Products[" + std::to_string(j) + "]";
            CheckProductId(path, line + ".ProductId", upgrades[i].Products[j].ProductId, productIds);
            CheckNotNegative(path, line + ".Count", static_cast<double>(upgrades[i].Products[j].Count));
        }
    }
}

}  // namespace Game::Config
