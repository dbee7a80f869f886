// An offer of an order manager; the same offers serve every order factory.
// The offer's Id is its manager's Id: the save names the hired manager by
// manager Id and finds it among the offers.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "config/common/ConfigAssets.h"
#include "config/common/PaymentData.h"
#include "config/orders/OrderManagerConfig.h"
#include "engine/data/Record.h"

namespace Game::Core::Orders::Data {

struct OrderManagerOfferConfig {
    static constexpr std::string_view Path = "Data/Configs/Orders/ManagerOffers/";

    int Id = 0;
    Game::Data::PaymentData PaymentData;
    OrderManagerConfig ManagerConfig;

    // Every offer under Path, checked (see Check) and sorted by Id.
    static std::vector<std::shared_ptr<const OrderManagerOfferConfig>> LoadAll();
    // Each offer Id once and equal to its manager's Id; at least one offer paid
    // in gold (its price scales every factory's gold offer).
    static void Check(std::string_view folder, const std::vector<Config::NamedAsset<OrderManagerOfferConfig>>& assets);
};
ISLE_RECORD(OrderManagerOfferConfig, Id, PaymentData, ManagerConfig);

}  // namespace Game::Core::Orders::Data
