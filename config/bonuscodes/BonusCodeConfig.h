// A promo code: valid once between StartDate and EndDate, granting Rewards.
// Dates are file times. Issuing a code again with a later CreationDate makes
// it usable again for players who used the older one.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/common/ConfigAssets.h"
#include "config/purchasing/SingleOfferData.h"
#include "engine/data/Record.h"

namespace Game::Core::BonusCodes::Data {

struct BonusCodeConfig {
    static constexpr std::string_view Path = "Data/Configs/BonusCodes/";

    int Id = 0;
    std::string Code;
    std::int64_t CreationDate = 0;
    std::int64_t StartDate = 0;
    std::int64_t EndDate = 0;
    std::vector<Purchasing::Data::SingleOfferData> Rewards;

    // Every code under Path in file-name order, checked (see Check).
    static std::vector<std::shared_ptr<const BonusCodeConfig>> LoadAll();
    // Each Id once (the save matches codes by Id).
    static void Check(const std::vector<Config::NamedAsset<BonusCodeConfig>>& assets);
};
ISLE_RECORD(BonusCodeConfig, Id, Code, CreationDate, StartDate, EndDate, Rewards);

}  // namespace Game::Core::BonusCodes::Data
