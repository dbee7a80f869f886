// A position of the royal court, with the ordinary master hired for influence
// and the premium master the store sells.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/common/ConfigAssets.h"
#include "config/royalcourt/RoyalCourtMasterConfig.h"
#include "engine/data/Record.h"

namespace Game::Core::World::RoyalCourt::Data {

struct RoyalCourtPositionConfig {
    static constexpr std::string_view Path = "Game/RoyalCourt/";

    int Id = 0;
    std::string Name;  // text key
    double HirePrice = 0;  // influence
    RoyalCourtMasterConfig OrdinaryMaster;
    RoyalCourtMasterConfig PremiumMaster;

    // Every position under Path in file-name order, checked (see Check).
    static std::vector<std::shared_ptr<const RoyalCourtPositionConfig>> LoadAll();
    // Each position Id once (rewards and store offers name positions by Id), and its two masters with
    // Ids of their own.
    static void Check(const std::vector<::Game::Config::NamedAsset<RoyalCourtPositionConfig>>& assets);
};
ISLE_RECORD(RoyalCourtPositionConfig, Id, Name, HirePrice, OrdinaryMaster, PremiumMaster);

}  // namespace Game::Core::World::RoyalCourt::Data
