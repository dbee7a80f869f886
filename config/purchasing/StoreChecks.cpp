/*
 * Backs the checks that several store catalogues share. Passing one StoreProductIds to successive
 * loaders makes an id unique across all of them, while a fresh one limits the rule to a single
 * load.
 */
#include "config/purchasing/StoreChecks.h"

#include "config/common/ConfigAssets.h"
#include "config/inspirations/FlagInspirationConfig.h"

namespace Game::Purchasing::Data {

void StoreProductIds::Add(std::string_view path, std::string_view field, const std::string& productId) {
    if (productId.empty()) ::Game::Config::ThrowBrokenAsset(path, field, "a product on sale needs a product id");
    // The first asset to bring an id keeps it. The path is copied, as the view need not outlive
    // the call.
    auto [it, added] = owners_.emplace(productId, std::string(path));
    if (!added)
        ::Game::Config::ThrowBrokenAsset(path, field,
                                         "the product id \"" + productId + "\" is also used by \"" + it->second +
                                             "\"");
}

// Each call loads the inspirations again, so fetch the set once per check.
std::set<int> InspirationIds() {
    std::set<int> ids;
    for (const auto& config : Core::Inspirations::Data::FlagInspirationConfig::LoadAll()) ids.insert(config->Id);
    return ids;
}

void CheckInspirationLines(std::string_view path, std::string_view field,
                           const std::vector<SingleOfferData>& lines, const std::set<int>& inspirationIds) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const SingleOfferData& line = lines[i];
        // Gold with ParamValue 0 is skipped, Gold with 5 needs inspiration 5, and GoldInspiration
        // is looked up even with 0.
        if (!IsInspirationReward(line.Type) && line.ParamValue == 0) continue;
        if (inspirationIds.contains(line.ParamValue)) continue;
        ::Game::Config::ThrowBrokenAsset(path, std::string(field) + "[" + std::to_string(i) + "].ParamValue",
                                         "no inspiration has the Id " + std::to_string(line.ParamValue));
    }
}

}  // namespace Game::Purchasing::Data
