// Checks that every folder of configuration assets keyed by Id shares: each Id
// once, Ids without gaps where the model steps from one to the next, every
// product a line names present in the catalogue, and numbers within their
// meaning.
#pragma once

#include <algorithm>
#include <cmath>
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

// Ids the model steps through one by one (the next of an Id is Id + 1, or a
// saved Id finds its row): they run from first without gaps. A deleted asset
// leaves no file to blame, so the folder is named with the Id it lacks.
template <class T, class GetId>
void CheckIdsWithoutGaps(std::string_view folder, const std::vector<NamedAsset<T>>& assets, std::string_view field,
                         std::string_view what, int first, GetId getId) {
    std::set<int> ids;
    for (const auto& asset : assets) ids.insert(getId(*asset.Asset));
    int expected = first;
    for (const int id : ids) {
        if (id < first) continue;  // the folder's own range check names that file
        if (id != expected)
            ThrowBrokenAsset(folder, field,
                             "no " + std::string(what) + " has the Id " + std::to_string(expected) +
                                 " (the Ids run from " + std::to_string(first) + " to " +
                                 std::to_string(*ids.rbegin()) + " without gaps; is a file missing?)");
        ++expected;
    }
}

// Prices, times, counts and capacities: finite and not below zero.
inline void CheckNotNegative(std::string_view path, const std::string& field, double value) {
    if (!std::isfinite(value) || value < 0)
        ThrowBrokenAsset(path, field, "must be a number of 0 or more, got " + std::to_string(value));
}

// Numbers that divide: finite and above zero.
inline void CheckPositive(std::string_view path, const std::string& field, double value) {
    if (!std::isfinite(value) || !(value > 0))
        ThrowBrokenAsset(path, field, "must be a number above 0, got " + std::to_string(value));
}

// What every manager and merchant shares: a level range and experience that
// do not run backwards.
template <class Staff>
void CheckStaff(std::string_view path, const std::string& entry, const Staff& staff) {
    CheckNotNegative(path, entry + ".MaximumLevel", staff.MaximumLevel);
    CheckNotNegative(path, entry + ".BaseExperience", staff.BaseExperience);
    CheckNotNegative(path, entry + ".IncreaseExperience", staff.IncreaseExperience);
}

inline std::set<int> ProductIds(const std::vector<std::shared_ptr<const Core::Products::Data::ProductConfig>>& products) {
    std::set<int> ids;
    for (const auto& product : products) ids.insert(product->Id);
    return ids;
}

inline void CheckProductId(std::string_view path, const std::string& field, int productId, const std::set<int>& ids) {
    if (ids.contains(productId)) return;
    // The catalogue is checked first, so its Ids run from 1 to the last without gaps: say where they end, as
    // the Id may be right and the product's file the one missing.
    const std::string catalogue = ids.empty() ? std::string(" (the catalogue is empty)")
                                              : " (the products in \"" +
                                                    std::string(Core::Products::Data::ProductConfig::Path) +
                                                    "\" run from 1 to " + std::to_string(*ids.rbegin()) + ")";
    ThrowBrokenAsset(path, field, "no product has the Id " + std::to_string(productId) + catalogue);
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
