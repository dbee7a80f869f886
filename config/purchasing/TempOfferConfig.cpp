/*
 * Loads the offers that run for a limited time and checks that both kinds, Starting and Temp, are
 * present. Check goes through the offers once: rules on a single offer throw at once, while the
 * kinds seen are noted in two flags and judged after the loop. Product ids are compared among
 * these offers alone, in a map local to Check. LoadAll sorts by Id only what has passed.
 */
#include "config/purchasing/TempOfferConfig.h"

#include <cmath>
#include <map>
#include <string>

#include "config/common/FolderChecks.h"

namespace Game::Purchasing::Data::Config {

void TempOfferConfig::Check(std::string_view folder,
                            const std::vector<::Game::Config::NamedAsset<TempOfferConfig>>& assets) {
    ::Game::Config::CheckUniqueIds(assets, "TempOfferConfig.Id", [](const TempOfferConfig& c) { return c.Id; });
    std::map<std::string, std::string> productIds;  // product id -> path
    bool starting = false;
    bool temp = false;
    for (const auto& [path, offer] : assets) {
        // Each offer sets one flag or is refused: a Weekly pack, for instance, fails with "got 4".
        if (offer->PromoType == Game::PromoType::Starting)
            starting = true;
        else if (offer->PromoType == Game::PromoType::Temp)
            temp = true;
        else
            ::Game::Config::ThrowBrokenAsset(path, "TempOfferConfig.PromoType",
                                             "must be 7 (Starting) or 8 (Temp), got " +
                                                 std::to_string(static_cast<int>(offer->PromoType)));
        // The test for a finite value is needed because a comparison with NaN is false, so NaN
        // would pass the minimum, as would positive infinity.
        if (!std::isfinite(offer->ActivityTime) || offer->ActivityTime < MinimumActivityTime)
            ::Game::Config::ThrowBrokenAsset(path, "TempOfferConfig.ActivityTime",
                                             "must be at least 24 hours, got " + std::to_string(offer->ActivityTime));
        const std::string& productId = offer->OfferData.ProductId;
        if (productId.empty())
            ::Game::Config::ThrowBrokenAsset(path, "TempOfferConfig.OfferData.ProductId", "is empty");
        // On a clash `it` is the entry of the earlier offer, whose path the message quotes.
        auto [it, added] = productIds.emplace(productId, path);
        if (!added)
            ::Game::Config::ThrowBrokenAsset(path, "TempOfferConfig.OfferData.ProductId",
                                             "\"" + productId + "\" is also sold by \"" + it->second + "\"");
    }
    // An empty list skips the loop and is stopped here. The error names the folder, as no single
    // asset is at fault.
    if (!starting)
        ::Game::Config::ThrowBrokenAsset(folder, "TempOfferConfig.PromoType",
                                         "no Starting offer (7): a new game has no first offer");
    if (!temp)
        ::Game::Config::ThrowBrokenAsset(folder, "TempOfferConfig.PromoType",
                                         "no Temp offer (8): a bought starting offer has no successor");
}

// Check gets the same Path that was loaded, so its folder errors point at the right place.
std::vector<std::shared_ptr<const TempOfferConfig>> TempOfferConfig::LoadAll() {
    const auto assets = ::Game::Config::LoadFolder<TempOfferConfig>(Path);
    Check(Path, assets);
    return ::Game::Config::SortedById(assets, [](const TempOfferConfig& c) { return c.Id; });
}

}  // namespace Game::Purchasing::Data::Config
