// The time-limited offers: a ladder of packs by weight. Starting offers come
// first in a new game; once one is bought the temporary offers take over.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "config/common/ConfigAssets.h"
#include "config/purchasing/PromoOfferConfig.h"
#include "engine/data/Record.h"

namespace Game::Purchasing::Data {

struct OfferConfig {
    int Id = 0;
    Game::PromoType PromoType = Game::PromoType::Null;  // Starting or Temp
    double ActivityTime = 0;  // hours on sale, counted from the day of activation
    int Weight = 0;           // the step on the ladder
    int ParamValue = 0;
    MultiOfferData OfferData;
};

namespace Config {

struct TempOfferConfig : OfferConfig {
    static constexpr std::string_view Path = "Purchase/Configs/TempOffers/";
    // Under a day an offer would end on its own activation day, never on sale.
    static constexpr double MinimumActivityTime = 24;

    // Every offer under Path, checked (see Check) and sorted by Id.
    static std::vector<std::shared_ptr<const TempOfferConfig>> LoadAll();
    // Each Id and product id once; each offer Starting or Temp with a product id and at least
    // MinimumActivityTime hours; at least one Starting and one Temp offer.
    static void Check(std::string_view folder, const std::vector<::Game::Config::NamedAsset<TempOfferConfig>>& assets);
};
ISLE_RECORD(TempOfferConfig, Id, PromoType, ActivityTime, Weight, ParamValue, OfferData);

}  // namespace Config

}  // namespace Game::Purchasing::Data
