/*
 * Loads the rare-ore sets of a folder and checks them against the ore Ids the caller supplies.
 * LoadAll hands the folder on to Check, so that errors about the sets as a whole can name the
 * folder really read, and it returns the sets in load order without sorting. Check first settles
 * the Ids across all sets, then takes each set in turn: product, points, ore lines. The first
 * broken rule ends the load, so one error may hide others behind it.
 */
#include "config/purchasing/RareOreSetConfig.h"

#include <map>

#include "config/common/FolderChecks.h"

namespace Game::Purchasing::Data {

namespace {

// A set iterates in ascending order, so the Ids 3, 1 and 2 give "1, 2, 3"; an empty set gives an
// empty string.
std::string IdList(const std::set<int>& ids) {
    std::string text;
    for (const int id : ids) text += (text.empty() ? "" : ", ") + std::to_string(id);
    return text;
}

}  // namespace

void RareOreSetConfig::Check(std::string_view folder,
                             const std::vector<::Game::Config::NamedAsset<RareOreSetConfig>>& assets,
                             const std::set<int>& rareOreIds) {
    using ::Game::Config::ThrowBrokenAsset;
    ::Game::Config::CheckUniqueIds(assets, "RareOreSetConfig.Id", [](const RareOreSetConfig& c) { return c.Id; });
    // Comes before the check for gaps, so that an Id of 0 or less is blamed on its own asset.
    for (const auto& [path, set] : assets)
        if (set->Id < 1) ThrowBrokenAsset(path, "RareOreSetConfig.Id", "must be 1 or more, got " + std::to_string(set->Id));
    ::Game::Config::CheckIdsWithoutGaps(folder, assets, "RareOreSetConfig.Id", "rare-ore set", 1,
                                        [](const RareOreSetConfig& c) { return c.Id; });

    // Spans all sets, whereas `listed` below starts afresh for each: two sets may hold the same
    // ore but not the same product id.
    std::map<std::string, std::string> products;  // product id -> path
    for (const auto& [path, set] : assets) {
        if (set->ProductId.empty()) ThrowBrokenAsset(path, "RareOreSetConfig.ProductId", "is empty");
        // emplace leaves an existing entry as it is, so on a clash `it` points at the earlier set
        // and gives its path for the message.
        if (auto [it, added] = products.emplace(set->ProductId, path); !added)
            ThrowBrokenAsset(path, "RareOreSetConfig.ProductId",
                             "\"" + set->ProductId + "\" is also the product of \"" + it->second + "\"");
        if (set->Points < 0)
            ThrowBrokenAsset(path, "RareOreSetConfig.Points", "cannot be negative, got " + std::to_string(set->Points));

        std::set<int> listed;
        for (std::size_t i = 0; i < set->Rewards.size(); ++i) {
            const RareOreRewardData& reward = set->Rewards[i];
            const std::string field = "RareOreSetConfig.Rewards[" + std::to_string(i) + "]";
            // Unknown ores are refused before the insert, so `listed` holds known Ids only and the
            // comparison after the loop need only look for absent ones.
            if (!rareOreIds.contains(reward.RareOreId))
                ThrowBrokenAsset(path, field + ".RareOreId",
                                 "no rare ore has the Id " + std::to_string(reward.RareOreId) + " (the ores are " +
                                     IdList(rareOreIds) + ")");
            if (!listed.insert(reward.RareOreId).second)
                ThrowBrokenAsset(path, field + ".RareOreId",
                                 "the ore " + std::to_string(reward.RareOreId) + " is listed twice");
            if (reward.Count < 0)
                ThrowBrokenAsset(path, field + ".Count", "cannot be negative, got " + std::to_string(reward.Count));
        }
        // With ores 1, 2, 3 and lines for 3 and 1, `missing` becomes {2}. If it stays empty, the
        // set has exactly one line per ore, though a line's Count may be 0.
        std::set<int> missing;
        for (const int id : rareOreIds)
            if (!listed.contains(id)) missing.insert(id);
        if (!missing.empty())
            ThrowBrokenAsset(path, "RareOreSetConfig.Rewards", "every rare ore is listed once; missing: " + IdList(missing));
    }
}

std::vector<std::shared_ptr<const RareOreSetConfig>> RareOreSetConfig::LoadAll(const std::set<int>& rareOreIds,
                                                                               std::string_view folder) {
    const auto assets = ::Game::Config::LoadFolder<RareOreSetConfig>(folder);
    Check(folder, assets, rareOreIds);
    std::vector<std::shared_ptr<const RareOreSetConfig>> sets;
    sets.reserve(assets.size());
    // The pointers share ownership, so the sets outlive the local asset list.
    for (const auto& asset : assets) sets.push_back(asset.Asset);
    return sets;
}

}  // namespace Game::Purchasing::Data
