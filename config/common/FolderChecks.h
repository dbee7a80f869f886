// Checks that every folder of configuration assets keyed by Id shares: each Id
// once, and every product a line names present in the catalogue.
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "config/common/ConfigAssets.h"
#include "config/products/ProductConfig.h"

namespace Game::Config {

// getId(asset) gives the Id of one asset; field names it in the message ("ExpeditionConfig.ExpeditionId").
template <class T, class GetId>
void CheckUniqueIds(const std::vector<NamedAsset<T>>& assets, std::string_view field, GetId getId) {
    std::map<int, std::string> ids;  // Id -> path
    for (const auto& asset : assets) {
        const int id = getId(*asset.Asset);
        auto [it, added] = ids.emplace(id, asset.Path);
        if (!added)
            ThrowBrokenAsset(asset.Path, field,
                             "the Id " + std::to_string(id) + " is also used by \"" + it->second + "\"");
    }
}

inline std::set<int> ProductIds(const std::vector<std::shared_ptr<const Core::Products::Data::ProductConfig>>& products) {
    std::set<int> ids;
    for (const auto& product : products) ids.insert(product->Id);
    return ids;
}

inline void CheckProductId(std::string_view path, const std::string& field, int productId, const std::set<int>& ids) {
    if (!ids.contains(productId)) ThrowBrokenAsset(path, field, "no product has the Id " + std::to_string(productId));
}

// The assets of a folder in file-name order, sorted by Id (stable, so equal Ids keep the file order).
template <class T, class GetId>
std::vector<std::shared_ptr<const T>> SortedById(const std::vector<NamedAsset<T>>& assets, GetId getId) {
    std::vector<std::shared_ptr<const T>> sorted;
    sorted.reserve(assets.size());
    for (const auto& asset : assets) sorted.push_back(asset.Asset);
    std::stable_sort(sorted.begin(), sorted.end(), [&](const auto& a, const auto& b) { return getId(*a) < getId(*b); });
    return sorted;
}

}  // namespace Game::Config
