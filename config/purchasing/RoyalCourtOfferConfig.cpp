/*
 * Loads the offers for premium masters and checks that each one fits a court position and has a
 * product of its own. The position Ids come from the caller; RoyalCourtPositionConfig is used here
 * just for its Path, which an error message quotes. Offers are returned in load order, and only
 * after the whole list has passed.
 */
#include "config/purchasing/RoyalCourtOfferConfig.h"

#include <map>

#include "config/common/FolderChecks.h"
#include "config/royalcourt/RoyalCourtPositionConfig.h"

namespace Game::Purchasing::Data {

void RoyalCourtOfferConfig::Check(const std::vector<::Game::Config::NamedAsset<RoyalCourtOfferConfig>>& assets,
                                  const std::set<int>& positionIds) {
    using ::Game::Config::ThrowBrokenAsset;
    ::Game::Config::CheckUniqueIds(assets, "RoyalCourtOfferConfig.Id",
                                   [](const RoyalCourtOfferConfig& c) { return c.Id; });
    std::map<std::string, std::string> products;  // product id -> path
    for (const auto& [path, offer] : assets) {
        // Tested in this direction only: with positions 1, 2 and 3, offers for 1 and 3 pass and
        // position 2 simply has no offer.
        if (!positionIds.contains(offer->Id)) {
            // The list is built only for the message. With no positions at all, any offer fails
            // here and the text says "none".
            std::string positions;
            for (const int id : positionIds) positions += (positions.empty() ? "" : ", ") + std::to_string(id);
            ThrowBrokenAsset(path, "RoyalCourtOfferConfig.Id",
                             "no court position has the Id " + std::to_string(offer->Id) + " (the positions in \"" +
                                 std::string(Game::Core::World::RoyalCourt::Data::RoyalCourtPositionConfig::Path) +
                                 "\" are " + (positions.empty() ? std::string("none") : positions) + ")");
        }
        // Must come before the emplace: a single blank id is unique and would get through.
        if (offer->ProductId.empty()) ThrowBrokenAsset(path, "RoyalCourtOfferConfig.ProductId", "is empty");
        if (auto [it, added] = products.emplace(offer->ProductId, path); !added)
            ThrowBrokenAsset(path, "RoyalCourtOfferConfig.ProductId",
                             "\"" + offer->ProductId + "\" is also the product of \"" + it->second + "\"");
    }
}

std::vector<std::shared_ptr<const RoyalCourtOfferConfig>> RoyalCourtOfferConfig::LoadAll(
    const std::set<int>& positionIds, std::string_view folder) {
    const auto assets = ::Game::Config::LoadFolder<RoyalCourtOfferConfig>(folder);
    Check(assets, positionIds);
    std::vector<std::shared_ptr<const RoyalCourtOfferConfig>> offers;
    offers.reserve(assets.size());
    for (const auto& asset : assets) offers.push_back(asset.Asset);
    return offers;
}

}  // namespace Game::Purchasing::Data
