// The one configuration every factory shares: the growth of the production's
// level price and the merchant offers.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "config/factories/FactoryMerchantOfferConfig.h"
#include "engine/data/Record.h"

namespace Game::Core::Factories::Data {

struct FactoryProductionConfigData {
    int IncreaseLevel = 0;        // nothing reads it
    double CoefUpgradePrice = 0;  // growth factor of the level price
};
ISLE_RECORD(FactoryProductionConfigData, IncreaseLevel, CoefUpgradePrice);

struct FactoryConfig {
    static constexpr std::string_view Path = "Data/Configs/Factory/FactoryConfig";

    FactoryProductionConfigData Production;
    std::vector<FactoryMerchantOfferConfig> Merchants;

    // The asset at Path, checked.
    static std::shared_ptr<const FactoryConfig> Load();
    // Each merchant offer Id once, the Ids from 1 without gaps, each equal to its merchant's Id.
    static void Check(std::string_view path, const FactoryConfig& config);
};
ISLE_RECORD(FactoryConfig, Production, Merchants);

}  // namespace Game::Core::Factories::Data
