// A premium master the store sells: the offer's Id is the court position whose
// premium master it installs; the master's config is what the store page shows.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "config/common/ConfigAssets.h"
#include "config/royalcourt/RoyalCourtMasterConfig.h"
#include "engine/data/Record.h"

namespace Game::Purchasing::Data {

struct RoyalCourtOfferConfig {
    static constexpr std::string_view Path = "Purchasing/RoyalCourt/";

    int Id = 0;             // the court position
    std::string ProductId;  // store product id
    std::string Name;       // text key
    Game::Core::World::RoyalCourt::Data::RoyalCourtMasterConfig MasterConfig;

    // Every offer of the folder in file-name order, checked against the court's position Ids (see Check).
    static std::vector<std::shared_ptr<const RoyalCourtOfferConfig>> LoadAll(const std::set<int>& positionIds,
                                                                             std::string_view folder = Path);
    // Each Id once and naming a court position (a purchase installs that position's premium master), and
    // a product of its own.
    static void Check(const std::vector<::Game::Config::NamedAsset<RoyalCourtOfferConfig>>& assets,
                      const std::set<int>& positionIds);
};
ISLE_RECORD(RoyalCourtOfferConfig, Id, ProductId, Name, MasterConfig);

}  // namespace Game::Purchasing::Data
