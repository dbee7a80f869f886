#include "config/purchasing/PromoOfferConfig.h"

#include "config/common/FolderChecks.h"

namespace Game::Purchasing::Data {

void PromoOfferConfig::Check(const std::vector<::Game::Config::NamedAsset<PromoOfferConfig>>& assets) {
    for (const auto& asset : assets)
        if (asset.Asset->PromoType == Game::PromoType::Special && asset.Asset->OfferData.Content.empty())
            ::Game::Config::ThrowBrokenAsset(asset.Path, "PromoOfferConfig.OfferData.Content",
                                             "a Special pack needs at least one content line");
}

std::vector<std::shared_ptr<const PromoOfferConfig>> PromoOfferConfig::LoadAll() {
    const auto assets = ::Game::Config::LoadFolder<PromoOfferConfig>(Path);
    Check(assets);
    return ::Game::Config::SortedById(assets, [](const PromoOfferConfig& c) { return c.Id; });
}

}  // namespace Game::Purchasing::Data
