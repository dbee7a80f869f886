// An offer of a manager, shared by every factory; each factory keeps its own
// copy of the offer's state. The offer's Id is its manager's Id.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "config/common/ConfigAssets.h"
#include "config/common/PaymentData.h"
#include "config/factories/FactoryManagerConfig.h"
#include "engine/data/Record.h"

namespace Game::Core::Factories::Data {

struct FactoryManagerOfferConfig {
    static constexpr std::string_view Path = "Data/Configs/Factory/ManagerOffers/";

    int Id = 0;
    Game::Data::PaymentData PaymentData;
    FactoryManagerConfig ManagerConfig;

    // Every offer under Path, checked (see Check) and sorted by Id.
    static std::vector<std::shared_ptr<const FactoryManagerOfferConfig>> LoadAll();
    // Each offer Id once, and equal to its manager's Id.
    static void Check(const std::vector<Config::NamedAsset<FactoryManagerOfferConfig>>& assets);
};
ISLE_RECORD(FactoryManagerOfferConfig, Id, PaymentData, ManagerConfig);

}  // namespace Game::Core::Factories::Data
