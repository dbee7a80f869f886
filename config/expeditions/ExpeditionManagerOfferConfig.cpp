#include "config/expeditions/ExpeditionManagerOfferConfig.h"

#include <string>

#include "config/common/FolderChecks.h"

namespace Game::Core::Expeditions::Data {

void ExpeditionManagerOfferConfig::Check(const std::vector<Config::NamedAsset<ExpeditionManagerOfferConfig>>& assets) {
    Config::CheckUniqueIds(assets, "ExpeditionManagerOfferConfig.Id",
                           [](const ExpeditionManagerOfferConfig& c) { return c.Id; });
    for (const auto& asset : assets)
        if (asset.Asset->Id != asset.Asset->ManagerConfig.Id)
            Config::ThrowBrokenAsset(asset.Path, "ExpeditionManagerOfferConfig.Id",
                                     "the offer Id " + std::to_string(asset.Asset->Id) +
                                         " differs from its manager's Id " +
                                         std::to_string(asset.Asset->ManagerConfig.Id));
}

std::vector<std::shared_ptr<const ExpeditionManagerOfferConfig>> ExpeditionManagerOfferConfig::LoadAll() {
    const auto assets = Config::LoadFolder<ExpeditionManagerOfferConfig>(Path);
    Check(assets);
    return Config::SortedById(assets, [](const ExpeditionManagerOfferConfig& c) { return c.Id; });
}

}  // namespace Game::Core::Expeditions::Data
