// A rare-ore set of the store: its fixed ore contents and the points the store
// page lets the player share out.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Record.h"

namespace Game::Purchasing::Data {

struct RareOreSetConfig {
    // One ore line of a set.
    struct RareOreRewardData {
        int RareOreId = 0;
        std::string Description;  // text key
        int Count = 0;
    };

    static constexpr std::string_view Path = "Purchasing/RareOreSets/";

    int Id = 0;
    std::string ProductId;  // store product id
    std::string Name;       // text key
    std::string Icon;       // sprite name
    int Points = 0;
    std::vector<RareOreRewardData> Rewards;
};
ISLE_RECORD(RareOreSetConfig::RareOreRewardData, RareOreId, Description, Count);
ISLE_RECORD(RareOreSetConfig, Id, ProductId, Name, Icon, Points, Rewards);

}  // namespace Game::Purchasing::Data
