// A rare-ore set of the store: its fixed ore contents and the points the store
// page lets the player share out.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "config/common/ConfigAssets.h"
#include "engine/data/Record.h"

namespace Game::Purchasing::Data {

struct RareOreSetConfig {
    // One ore line of a set.
    struct RareOreRewardData {
        int RareOreId = 0;
        std::string Description;  // text key
        int Count = 0;
    };

    static constexpr std::string_view Path = "Purchasing/RareOreSets/";

    int Id = 0;
    std::string ProductId;  // store product id
    std::string Name;       // text key
    std::string Icon;       // sprite name
    int Points = 0;
    std::vector<RareOreRewardData> Rewards;

    // Every set of the folder in file-name order, checked against the ores' Ids (see Check).
    static std::vector<std::shared_ptr<const RareOreSetConfig>> LoadAll(const std::set<int>& rareOreIds,
                                                                        std::string_view folder = Path);
    // The store page browses the sets from Id 1 to the last, so the Ids run 1..n; each set names a
    // product of its own and lists every ore once (the page has one row an ore); points and counts
    // are not negative.
    static void Check(std::string_view folder, const std::vector<::Game::Config::NamedAsset<RareOreSetConfig>>& assets,
                      const std::set<int>& rareOreIds);
};
ISLE_RECORD(RareOreSetConfig::RareOreRewardData, RareOreId, Description, Count);
ISLE_RECORD(RareOreSetConfig, Id, ProductId, Name, Icon, Points, Rewards);

}  // namespace Game::Purchasing::Data
