/*
 * Loads the expedition manager offers, checks each one and the set, and returns them in Id order.
 * LoadAll keeps the paths until Check has passed, since the errors name the file at fault.
 */
#include "config/expeditions/ExpeditionManagerOfferConfig.h"

#include <string>

#include "config/common/FolderChecks.h"

namespace Game::Core::Expeditions::Data {

void ExpeditionManagerOfferConfig::Check(const std::vector<Config::NamedAsset<ExpeditionManagerOfferConfig>>& assets) {
    Config::CheckUniqueIds(assets, "ExpeditionManagerOfferConfig.Id",
                           [](const ExpeditionManagerOfferConfig& c) { return c.Id; });
    for (const auto& asset : assets) {
        const ExpeditionManagerOfferConfig& offer = *asset.Asset;
        // Together with the unique offer Ids this makes the manager Ids unique as well, so no
        // separate check is made for them.
        if (offer.Id != offer.ManagerConfig.Id)
            Config::ThrowBrokenAsset(asset.Path, "ExpeditionManagerOfferConfig.Id",
                                     "the offer Id " + std::to_string(offer.Id) +
                                         " differs from its manager's Id " +
                                         std::to_string(offer.ManagerConfig.Id));
        // The gap check below skips Ids under 1, so Ids 0, 1, 2 would get through without this
        // test.
        if (offer.Id < 1)
            Config::ThrowBrokenAsset(asset.Path, "ExpeditionManagerOfferConfig.Id",
                                     "an Id must be 1 or more, got " + std::to_string(offer.Id));
        // A price of 0 is accepted; a negative, infinite or NaN price is refused.
        Config::CheckNotNegative(asset.Path, "ExpeditionManagerOfferConfig.PaymentData.Price",
                                 offer.PaymentData.Price);
        Config::CheckNotNegative(asset.Path, "ExpeditionManagerOfferConfig.ManagerConfig.InvestmentVolume",
                                 offer.ManagerConfig.InvestmentVolume);
        Config::CheckNotNegative(asset.Path, "ExpeditionManagerOfferConfig.ManagerConfig.ExecutionTime",
                                 offer.ManagerConfig.ExecutionTime);
    }
    // Saves name the offers and the active manager by Id.
    Config::CheckIdsWithoutGaps(Path, assets, "ExpeditionManagerOfferConfig.Id", "manager offer", 1,
                                [](const ExpeditionManagerOfferConfig& c) { return c.Id; });
}

std::vector<std::shared_ptr<const ExpeditionManagerOfferConfig>> ExpeditionManagerOfferConfig::LoadAll() {
    const auto assets = Config::LoadFolder<ExpeditionManagerOfferConfig>(Path);
    Check(assets);
    // After the checks the Ids run from 1, so the offer with Id k sits at index k - 1. An empty
    // folder passes them and gives an empty list.
    return Config::SortedById(assets, [](const ExpeditionManagerOfferConfig& c) { return c.Id; });
}

}  // namespace Game::Core::Expeditions::Data
