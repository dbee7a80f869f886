// A store pack and the kind of offer it belongs to. Special packs are levelled:
// the first content line decides what the level multiplies.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "config/common/ConfigAssets.h"
#include "config/purchasing/SingleOfferData.h"
#include "engine/data/Record.h"

namespace Game {

// Null, not NULL: NULL is a macro in C++.
enum class PromoType : int {
    Null = 0,
    Regular = 1,
    Special = 2,
    Daily = 3,
    Weekly = 4,
    Monthly = 5,
    Managers = 6,
    Starting = 7,
    Temp = 8,
};

}  // namespace Game

namespace Game::Purchasing::Data {

class StoreProductIds;

struct MultiOfferData {
    std::string ProductId;  // store product id
    std::string Name;       // text key
    std::string Icon;       // sprite name
    std::vector<SingleOfferData> Content;
};
ISLE_RECORD(MultiOfferData, ProductId, Name, Icon, Content);

struct PromoOfferConfig {
    static constexpr std::string_view Path = "Purchase/Configs/Promo/";

    int Id = 0;
    Game::PromoType PromoType = Game::PromoType::Null;
    int ParamValue = 0;  // for Special packs the rest in days after a purchase
    MultiOfferData OfferData;

    // Every pack under Path, checked (see Check) and sorted by Id (stable).
    static std::vector<std::shared_ptr<const PromoOfferConfig>> LoadAll();
    // The same; the product ids of the packs on sale join `productIds`, which
    // refuses one already taken.
    static std::vector<std::shared_ptr<const PromoOfferConfig>> LoadAll(StoreProductIds& productIds);
    // A Special pack has at least one content line: the bonus distribution reads
    // the first. There is a Daily pack to draw. Every inspiration a line names exists.
    static void Check(const std::vector<::Game::Config::NamedAsset<PromoOfferConfig>>& assets,
                      const std::set<int>& inspirationIds);
    // Packs of these kinds are sold by product id (Weekly and Monthly never are).
    static bool IsOnSale(Game::PromoType type);
};
ISLE_RECORD(PromoOfferConfig, Id, PromoType, ParamValue, OfferData);

}  // namespace Game::Purchasing::Data
