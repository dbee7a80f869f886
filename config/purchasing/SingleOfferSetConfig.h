// The gem packs of the store: one asset, a set of single-reward packs. The
// model reads each pack's product id, reward type and count; the rest is for
// the store page.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/common/ConfigAssets.h"
#include "config/common/PaymentData.h"
#include "config/purchasing/Paths.h"
#include "config/purchasing/RewardType.h"
#include "config/purchasing/SingleOfferData.h"
#include "engine/data/Record.h"

namespace Game::Purchasing::Data {

class StoreProductIds;

struct SingleOfferConfig {
    int Id = 0;
    std::string ProductId;    // store product id
    std::string Icon;         // sprite name
    std::string Name;         // text key
    std::string Description;  // text key, formatted with Count
    // Qualified: the field shares the type's name.
    Game::RewardType RewardType = Game::RewardType::Null;
    int Count = 0;
    int Price = 0;
    int ParamValue = 0;
    std::string ParamString;
};
ISLE_RECORD(SingleOfferConfig, Id, ProductId, Icon, Name, Description, RewardType, Count, Price, ParamValue,
            ParamString);

struct SingleOfferSetConfig {
    static constexpr std::string_view AssetName = "SingleOfferSetConfig";

    int Id = 0;
    std::string Name;  // text key
    Game::Data::PaymentType PaymentType = Game::Data::PaymentType::Null;
    std::vector<SingleOfferConfig> Offers;
    std::vector<SingleOfferData> Content;

    // Paths::Gems + AssetName.
    static std::string Path();
    // The one asset, checked (see Check); its product ids join `productIds`,
    // which refuses one already taken.
    static std::shared_ptr<const SingleOfferSetConfig> Load();
    static std::shared_ptr<const SingleOfferSetConfig> Load(StoreProductIds& productIds);
    // Every pack pays a plain amount (Gold, ResearchPoints, Gems or
    // RoyalCourtManagers), the only kinds its grant knows, of 1 or more.
    static void Check(std::string_view path, const SingleOfferSetConfig& config);
};
ISLE_RECORD(SingleOfferSetConfig, Id, Name, PaymentType, Offers, Content);

}  // namespace Game::Purchasing::Data
