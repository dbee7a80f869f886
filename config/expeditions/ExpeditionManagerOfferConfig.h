// An offer of an expedition manager. The offer's Id is its manager's Id: the
// save names the active manager by manager Id and finds it among the offers.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "config/common/ConfigAssets.h"
#include "config/common/PaymentData.h"
#include "config/expeditions/ExpeditionManagerConfig.h"
#include "engine/data/Record.h"

namespace Game::Core::Expeditions::Data {

struct ExpeditionManagerOfferConfig {
    static constexpr std::string_view Path = "Data/Configs/Expeditions/ManagerOffers/";

    int Id = 0;
    Game::Data::PaymentData PaymentData;
    ExpeditionManagerConfig ManagerConfig;

    // Every offer under Path, checked (see Check) and sorted by Id.
    static std::vector<std::shared_ptr<const ExpeditionManagerOfferConfig>> LoadAll();
    // Each offer Id once, and equal to its manager's Id.
    static void Check(const std::vector<Config::NamedAsset<ExpeditionManagerOfferConfig>>& assets);
};
ISLE_RECORD(ExpeditionManagerOfferConfig, Id, PaymentData, ManagerConfig);

}  // namespace Game::Core::Expeditions::Data
