/*
 * Loads the order managers' offers, checks them and returns them in Id order. Check mixes two
 * kinds of rule: those that one offer can break, reported against its own path, and those that
 * belong to the set, such as Ids without gaps and the presence of a gold offer, reported against
 * the folder. LoadAll passes the folder it has just read.
 */
#include "config/orders/OrderManagerOfferConfig.h"

#include <string>

#include "config/common/FolderChecks.h"

namespace Game::Core::Orders::Data {

void OrderManagerOfferConfig::Check(std::string_view folder,
                                    const std::vector<Config::NamedAsset<OrderManagerOfferConfig>>& assets) {
    Config::CheckUniqueIds(assets, "OrderManagerOfferConfig.Id", [](const OrderManagerOfferConfig& c) { return c.Id; });
    // Gathered across the loop and tested after it, because one gold offer anywhere in the set is
    // enough.
    bool hasGoldOffer = false;
    for (const auto& asset : assets) {
        // The manager's Id is compared before the range test, so the test on offer.Id below holds
        // for both.
        if (asset.Asset->Id != asset.Asset->ManagerConfig.Id)
            Config::ThrowBrokenAsset(asset.Path, "OrderManagerOfferConfig.Id",
                                     "the offer Id " + std::to_string(asset.Asset->Id) +
                                         " differs from its manager's Id " +
                                         std::to_string(asset.Asset->ManagerConfig.Id));
        hasGoldOffer = hasGoldOffer || asset.Asset->PaymentData.PaymentType == Game::Data::PaymentType::Gold;
        const OrderManagerOfferConfig& offer = *asset.Asset;
        if (offer.Id < 1)
            Config::ThrowBrokenAsset(asset.Path, "OrderManagerOfferConfig.Id",
                                     "an Id must be 1 or more, got " + std::to_string(offer.Id));
        Config::CheckNotNegative(asset.Path, "OrderManagerOfferConfig.PaymentData.Price", offer.PaymentData.Price);
        // Prefix of the field names in the errors: adding ".BaseVolume" gives
        // "OrderManagerOfferConfig.ManagerConfig.BaseVolume".
        const std::string manager = "OrderManagerOfferConfig.ManagerConfig";
        Config::CheckStaff(asset.Path, manager, offer.ManagerConfig);
        Config::CheckNotNegative(asset.Path, manager + ".BaseVolume", offer.ManagerConfig.BaseVolume);
        Config::CheckNotNegative(asset.Path, manager + ".IncreaseVolume", offer.ManagerConfig.IncreaseVolume);
        Config::CheckNotNegative(asset.Path, manager + ".ExecutionTime", offer.ManagerConfig.ExecutionTime);
    }
    // Saves name the offers and the active manager by Id.
    Config::CheckIdsWithoutGaps(folder, assets, "OrderManagerOfferConfig.Id", "manager offer", 1,
                                [](const OrderManagerOfferConfig& c) { return c.Id; });
    // Comes last, so a fault in a single offer is reported before this one. An offer set paid
    // wholly in other ways ends here even if each offer is valid by itself.
    if (!hasGoldOffer)
        Config::ThrowBrokenAsset(folder, "OrderManagerOfferConfig.PaymentData.PaymentType",
                                 "no offer is paid in gold (PaymentType 1)");
}

std::vector<std::shared_ptr<const OrderManagerOfferConfig>> OrderManagerOfferConfig::LoadAll() {
    const auto assets = Config::LoadFolder<OrderManagerOfferConfig>(Path);
    Check(Path, assets);
    return Config::SortedById(assets, [](const OrderManagerOfferConfig& c) { return c.Id; });
}

}  // namespace Game::Core::Orders::Data
