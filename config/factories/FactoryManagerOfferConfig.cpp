/*
 * Reads the manager offers from their folder, rejects a set whose Ids or numbers break the rules,
 * and hands the offers on in Id order. LoadAll runs Check on the whole set before it copies a
 * single pointer, so its callers get checked offers. Check takes the offers one by one and then
 * looks at the Ids as a set.
 */
#include "config/factories/FactoryManagerOfferConfig.h"

#include <algorithm>
#include <map>
#include <string>

#include "config/common/FolderChecks.h"

namespace Game::Core::Factories::Data {

void FactoryManagerOfferConfig::Check(
    const std::vector<Config::NamedAsset<FactoryManagerOfferConfig>>& assets) {
    std::map<int, std::string> ids;  // Id -> path
    for (const auto& asset : assets) {
        const auto& offer = *asset.Asset;
        // emplace keeps the entry already there and returns it, so it->second is the path of the
        // earlier asset. With two assets of Id 3, the second is reported and the first is named in
        // the message.
        auto [it, added] = ids.emplace(offer.Id, asset.Path);
        if (!added)
            Config::ThrowBrokenAsset(
                asset.Path, "FactoryManagerOfferConfig.Id",
                "the offer Id " + std::to_string(offer.Id) + " is also used by \"" + it->second + "\"");
        // Past this test both Ids are the same number, so the range test on offer.Id below covers
        // the manager's Id too.
        if (offer.Id != offer.ManagerConfig.Id)
            Config::ThrowBrokenAsset(asset.Path, "FactoryManagerOfferConfig.Id",
                                     "the offer Id " + std::to_string(offer.Id) +
                                         " differs from its manager's Id " +
                                         std::to_string(offer.ManagerConfig.Id));
        if (offer.Id < 1)
            Config::ThrowBrokenAsset(asset.Path, "FactoryManagerOfferConfig.Id",
                                     "an Id must be 1 or more, got " + std::to_string(offer.Id));
        Config::CheckNotNegative(asset.Path, "FactoryManagerOfferConfig.PaymentData.Price", offer.PaymentData.Price);
        Config::CheckStaff(asset.Path, "FactoryManagerOfferConfig.ManagerConfig", offer.ManagerConfig);
        Config::CheckNotNegative(asset.Path, "FactoryManagerOfferConfig.ManagerConfig.BaseBonus",
                                 offer.ManagerConfig.BaseBonus);
        Config::CheckNotNegative(asset.Path, "FactoryManagerOfferConfig.ManagerConfig.IncreaseBonus",
                                 offer.ManagerConfig.IncreaseBonus);
    }
    // Saves name the offers and the active manager by Id.
    Config::CheckIdsWithoutGaps(Path, assets, "FactoryManagerOfferConfig.Id", "manager offer", 1,
                                [](const FactoryManagerOfferConfig& c) { return c.Id; });
}

std::vector<std::shared_ptr<const FactoryManagerOfferConfig>> FactoryManagerOfferConfig::LoadAll() {
    const auto assets = Config::LoadFolder<FactoryManagerOfferConfig>(Path);
    Check(assets);
    std::vector<std::shared_ptr<const FactoryManagerOfferConfig>> offers;
    offers.reserve(assets.size());
    for (const auto& asset : assets) offers.push_back(asset.Asset);
    // Check has left no two offers with one Id, so the order is the same however the folder was
    // read.
    std::sort(offers.begin(), offers.end(), [](const auto& a, const auto& b) { return a->Id < b->Id; });
    return offers;
}

}  // namespace Game::Core::Factories::Data
