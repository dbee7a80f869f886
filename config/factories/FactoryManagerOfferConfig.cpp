#include "config/factories/FactoryManagerOfferConfig.h"

#include <algorithm>
#include <map>
#include <string>

namespace Game::Core::Factories::Data {

void FactoryManagerOfferConfig::Check(
    const std::vector<Config::NamedAsset<FactoryManagerOfferConfig>>& assets) {
    std::map<int, std::string> ids;  // Id -> path
    for (const auto& asset : assets) {
        const auto& offer = *asset.Asset;
        auto [it, added] = ids.emplace(offer.Id, asset.Path);
        if (!added)
            Config::ThrowBrokenAsset(
                asset.Path, "FactoryManagerOfferConfig.Id",
                "the offer Id " + std::to_string(offer.Id) + " is also used by \"" + it->second + "\"");
        if (offer.Id != offer.ManagerConfig.Id)
            Config::ThrowBrokenAsset(asset.Path, "FactoryManagerOfferConfig.Id",
                                     "the offer Id " + std::to_string(offer.Id) +
                                         " differs from its manager's Id " +
                                         std::to_string(offer.ManagerConfig.Id));
    }
}

std::vector<std::shared_ptr<const FactoryManagerOfferConfig>> FactoryManagerOfferConfig::LoadAll() {
    const auto assets = Config::LoadFolder<FactoryManagerOfferConfig>(Path);
    Check(assets);
    std::vector<std::shared_ptr<const FactoryManagerOfferConfig>> offers;
    offers.reserve(assets.size());
    for (const auto& asset : assets) offers.push_back(asset.Asset);
    std::sort(offers.begin(), offers.end(), [](const auto& a, const auto& b) { return a->Id < b->Id; });
    return offers;
}

}  // namespace Game::Core::Factories::Data
