/*
 * Loads the one gem-pack asset, checks its offers and enters their product ids in a register. Load
 * without arguments uses a temporary register, which still catches two offers of this asset that
 * share an id.
 */
#include "config/purchasing/SingleOfferSetConfig.h"

#include "config/common/PlainAmountReward.h"
#include "config/purchasing/StoreChecks.h"

namespace Game::Purchasing::Data {

// The parts are string_views and become strings to be joined, giving
// "Purchases/Gems/SingleOfferSetConfig".
std::string SingleOfferSetConfig::Path() {
    return std::string(Paths::Gems) + std::string(AssetName);
}

// An asset without offers passes, as there is nothing to test.
void SingleOfferSetConfig::Check(std::string_view path, const SingleOfferSetConfig& config) {
    for (std::size_t i = 0; i < config.Offers.size(); ++i) {
        const SingleOfferConfig& offer = config.Offers[i];
        const std::string entry = "SingleOfferSetConfig.Offers[" + std::to_string(i) + "]";
        ::Game::Config::CheckPlainAmountReward(path, entry + ".RewardType", "a gem pack", offer.RewardType);
        if (offer.Count < 1)
            ::Game::Config::ThrowBrokenAsset(path, entry + ".Count",
                                             "a pack grants 1 or more, got " + std::to_string(offer.Count));
    }
}

std::shared_ptr<const SingleOfferSetConfig> SingleOfferSetConfig::Load() {
    StoreProductIds productIds;
    return Load(productIds);
}

std::shared_ptr<const SingleOfferSetConfig> SingleOfferSetConfig::Load(StoreProductIds& productIds) {
    const std::string path = Path();
    auto config = ::Game::Config::LoadRequired<SingleOfferSetConfig>(path);
    Check(path, *config);
    // All offers share one path, so the index in the field name is what tells which offer an error
    // means.
    for (std::size_t i = 0; i < config->Offers.size(); ++i)
        productIds.Add(path, "SingleOfferSetConfig.Offers[" + std::to_string(i) + "].ProductId",
                       config->Offers[i].ProductId);
    return config;
}

}  // namespace Game::Purchasing::Data
