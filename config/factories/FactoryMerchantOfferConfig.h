// An offer of a merchant; the offers of every factory are FactoryConfig's
// Merchants. The offer's Id is its merchant's Id.
#pragma once

#include <string_view>

#include "config/common/PaymentData.h"
#include "config/factories/FactoryMerchantConfig.h"
#include "engine/data/Record.h"

namespace Game::Core::Factories::Data {

struct FactoryMerchantOfferConfig {
    static constexpr std::string_view Path = "Data/Configs/Factory/Merchants/";

    int Id = 0;
    Game::Data::PaymentData PaymentData;
    FactoryMerchantConfig MerchantConfig;
};
ISLE_RECORD(FactoryMerchantOfferConfig, Id, PaymentData, MerchantConfig);

}  // namespace Game::Core::Factories::Data
