/*
 * Loads the promo packs, checks them as a set and registers the product ids of those on sale.
 * LoadAll without arguments runs the other overload with a temporary register, so both apply the
 * same rules, but uniqueness then covers these packs alone. With a caller's register an id must
 * also differ from those already in it. Check runs before the first id is added, so a set it
 * refuses leaves the register untouched.
 */
#include "config/purchasing/PromoOfferConfig.h"

#include "config/common/FolderChecks.h"
#include "config/purchasing/StoreChecks.h"

namespace Game::Purchasing::Data {

// The kinds that fall to the default, such as Weekly, Starting and Temp, stay out of the register
// in LoadAll, so their product ids are not compared there.
bool PromoOfferConfig::IsOnSale(Game::PromoType type) {
    switch (type) {
        case Game::PromoType::Regular:
        case Game::PromoType::Special:
        case Game::PromoType::Daily:
        case Game::PromoType::Managers:
            return true;
        default:
            return false;
    }
}

void PromoOfferConfig::Check(const std::vector<::Game::Config::NamedAsset<PromoOfferConfig>>& assets,
                             const std::set<int>& inspirationIds) {
    // Judged only after the loop, because no single asset can show that the set lacks a Daily
    // pack.
    bool hasDaily = false;
    for (const auto& asset : assets) {
        const PromoOfferConfig& pack = *asset.Asset;
        if (pack.PromoType == Game::PromoType::Special && pack.OfferData.Content.empty())
            ::Game::Config::ThrowBrokenAsset(asset.Path, "PromoOfferConfig.OfferData.Content",
                                             "a Special pack needs at least one content line");
        // The manager page shows the first line's count.
        if (pack.PromoType == Game::PromoType::Managers && pack.OfferData.Content.empty())
            ::Game::Config::ThrowBrokenAsset(asset.Path, "PromoOfferConfig.OfferData.Content",
                                             "a Managers pack needs at least one content line");
        // Regular and Daily packs may have no content; the call then has no line to test and
        // passes.
        CheckInspirationLines(asset.Path, "PromoOfferConfig.OfferData.Content", pack.OfferData.Content,
                              inspirationIds);
        hasDaily = hasDaily || pack.PromoType == Game::PromoType::Daily;
    }
    // The daily pack is drawn from these at every start.
    if (!hasDaily)
        ::Game::Config::ThrowBrokenAsset(Path, "PromoOfferConfig.PromoType",
                                         "no pack of type Daily (3): the daily pack has nothing to draw from");
}

std::vector<std::shared_ptr<const PromoOfferConfig>> PromoOfferConfig::LoadAll() {
    StoreProductIds productIds;
    return LoadAll(productIds);
}

std::vector<std::shared_ptr<const PromoOfferConfig>> PromoOfferConfig::LoadAll(StoreProductIds& productIds) {
    const auto assets = ::Game::Config::LoadFolder<PromoOfferConfig>(Path);
    Check(assets, InspirationIds());
    // Of two packs with the same product id, the later one gets the error and the earlier one is
    // named as the owner. Ids added before the error stay in the caller's register.
    for (const auto& asset : assets)
        if (IsOnSale(asset.Asset->PromoType))
            productIds.Add(asset.Path, "PromoOfferConfig.OfferData.ProductId", asset.Asset->OfferData.ProductId);
    return ::Game::Config::SortedById(assets, [](const PromoOfferConfig& c) { return c.Id; });
}

}  // namespace Game::Purchasing::Data
