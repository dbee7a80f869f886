// One day of the free calendar: its icon, its number in the cycle and its
// reward. Only the first reward line is shown and granted.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/common/ConfigAssets.h"
#include "config/purchasing/SingleOfferData.h"
#include "engine/data/Record.h"

namespace Game::Purchasing::Data {

struct FreeCalendarConfig {
    static constexpr std::string_view Path = "Purchase/Configs/FreeCalendar/";

    std::string Icon;  // sprite name
    int Day = 0;       // 1 ... N, one asset per day
    std::vector<SingleOfferData> Rewards;

    // Every day under Path, checked (see Check) and ordered by Day.
    static std::vector<std::shared_ptr<const FreeCalendarConfig>> LoadAll();
    // At least one day; the days run 1..N without gaps, each once, each with a
    // reward that grants something; an inspiration reward names an inspiration
    // of the data set.
    static void Check(const std::vector<::Game::Config::NamedAsset<FreeCalendarConfig>>& assets);
};
ISLE_RECORD(FreeCalendarConfig, Icon, Day, Rewards);

}  // namespace Game::Purchasing::Data
