// One reward or content line of a configuration asset (orders, promo codes,
// store packs). The granter reads Type, Count and ParamValue; the screens show
// Icon and Description formatted with Count.
#pragma once

#include <string>

#include "config/purchasing/RewardType.h"
#include "engine/data/Record.h"

namespace Game::Purchasing::Data {

struct SingleOfferData {
    std::string ProductId;
    std::string Icon;         // sprite name
    std::string Name;         // text key
    std::string Description;  // text key or format
    RewardType Type = RewardType::Null;
    double Count = 0;
    int Price = 0;
    int ParamValue = 0;  // the inspiration Id for the inspiration kinds
    std::string ParamString;
};
ISLE_RECORD(SingleOfferData, ProductId, Icon, Name, Description, Type, Count, Price, ParamValue, ParamString);

}  // namespace Game::Purchasing::Data
