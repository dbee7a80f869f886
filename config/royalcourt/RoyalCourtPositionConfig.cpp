#include "config/royalcourt/RoyalCourtPositionConfig.h"

#include "config/common/FolderChecks.h"

namespace Game::Core::World::RoyalCourt::Data {

void RoyalCourtPositionConfig::Check(const std::vector<::Game::Config::NamedAsset<RoyalCourtPositionConfig>>& assets) {
    ::Game::Config::CheckUniqueIds(assets, "RoyalCourtPositionConfig.Id",
                                   [](const RoyalCourtPositionConfig& c) { return c.Id; });
    // A saved master is told apart by its Id alone: one Id for both would restore a premium master as the
    // ordinary one, whose countdown never ran, and clear it.
    for (const auto& asset : assets)
        if (asset.Asset->OrdinaryMaster.Id == asset.Asset->PremiumMaster.Id)
            ::Game::Config::ThrowBrokenAsset(asset.Path, "RoyalCourtPositionConfig.PremiumMaster.Id",
                                             "the Id " + std::to_string(asset.Asset->PremiumMaster.Id) +
                                                 " is also the ordinary master's");
}

std::vector<std::shared_ptr<const RoyalCourtPositionConfig>> RoyalCourtPositionConfig::LoadAll() {
    const auto assets = ::Game::Config::LoadFolder<RoyalCourtPositionConfig>(Path);
    Check(assets);
    std::vector<std::shared_ptr<const RoyalCourtPositionConfig>> positions;
    positions.reserve(assets.size());
    for (const auto& asset : assets) positions.push_back(asset.Asset);
    return positions;
}

}  // namespace Game::Core::World::RoyalCourt::Data
