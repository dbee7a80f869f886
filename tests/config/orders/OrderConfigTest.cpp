// The load-time checks of the order factories and the order manager offers.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/orders/OrderFactoryConfig.h"
#include "config/orders/OrderManagerOfferConfig.h"
#include "engine/data/Resources.h"

namespace {

using Game::Config::NamedAsset;
using Game::Core::Orders::Data::OrderFactoryConfig;
using Game::Core::Orders::Data::OrderManagerOfferConfig;
using Game::Core::Products::Data::ProductConfig;
using Game::Data::PaymentType;

// Calls the check and hands back the AssetError's message, or "" if nothing was thrown, so that a
// passing and a refused case can be compared as strings. Other exception types pass through and
// fail the test.
std::string ErrorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const Engine::AssetError& e) {
        return e.what();
    }
    return "";
}

// The Ids run from 1 to count without gaps. The factory test asks for four, which makes 4 the
// highest Id that a product or region reference may use and 5 and 9 unknown.
std::vector<std::shared_ptr<const ProductConfig>> Products(int count) {
    std::vector<std::shared_ptr<const ProductConfig>> products;
    for (int id = 1; id <= count; ++id) {
        auto product = std::make_shared<ProductConfig>();
        product->Id = id;
        products.push_back(product);
    }
    return products;
}

// Builds a factory whose path is "F" plus its Id, the name that the expected messages quote. An
// empty productIds leaves the product list empty, which the minimum of three products must refuse.
NamedAsset<OrderFactoryConfig> Factory(int id, int region, std::vector<int> productIds) {
    auto config = std::make_shared<OrderFactoryConfig>();
    config->Id = id;
    config->UnlockRegionId = region;
    for (int productId : productIds) config->Products.push_back({productId});
    return {"F" + std::to_string(id), config};
}

TEST(OrderFactoryConfigTest, FactoryInvariants) {
    struct Case {
        const char* name;
        std::vector<NamedAsset<OrderFactoryConfig>> assets;
        std::string expected;
    };
    // Each failing case breaks one rule and keeps the rest sound. Region Ids are looked up among
    // the product Ids, which is why region 5 is refused with "no product has the Id 5" while
    // region 4 passes. Products[2] is the zero-based position of the unknown 9 in {1, 2, 9}. An
    // absent factory 1 has no asset to blame, so that message carries the folder name "Orders",
    // and an empty list is refused by the same rule.
    const std::vector<Case> cases = {
        {"sound", {Factory(1, 2, {1, 2, 3}), Factory(2, 4, {1, 2, 3, 4})}, ""},
        {"two products", {Factory(1, 2, {1, 2})}, "\"F1\": OrderFactoryConfig.Products: an order needs at least 3 products, got 2"},
        {"no products", {Factory(1, 2, {})}, "OrderFactoryConfig.Products: an order needs at least 3 products, got 0"},
        {"unknown product", {Factory(1, 2, {1, 2, 9})}, "\"F1\": OrderFactoryConfig.Products[2].ProductId: no product has the Id 9"},
        {"unknown region", {Factory(1, 5, {1, 2, 3})}, "\"F1\": OrderFactoryConfig.UnlockRegionId: no product has the Id 5"},
        {"duplicate id", {Factory(1, 2, {1, 2, 3}), Factory(1, 3, {1, 2, 3})}, "OrderFactoryConfig.Id: the Id 1 is also used by \"F1\""},
        {"no first factory", {Factory(2, 2, {1, 2, 3}), Factory(3, 4, {1, 2, 3})},
         "\"Orders\": OrderFactoryConfig.Id: no order factory has the Id 1"},
        {"no factory at all", {}, "no order factory has the Id 1"},
    };
    for (const auto& c : cases) {
        const std::string error = ErrorOf([&] { OrderFactoryConfig::Check(c.assets, Products(4), "Orders"); });
        // Equality is needed for the sound case: a search for "" would succeed in any error text
        // and hide a wrongly refused factory.
        if (c.expected.empty())
            EXPECT_EQ(error, "") << c.name;
        else
            EXPECT_NE(error.find(c.expected), std::string::npos) << c.name << ": " << error;
    }
}

TEST(OrderManagerOfferConfigTest, OfferInvariants) {
    // The offer Id, the manager Id and the payment vary independently, so a case can break one
    // relation at a time. The path comes from the offer Id alone: offer(2, 3, ...) is named "O2".
    auto offer = [](int offerId, int managerId, PaymentType payment) {
        auto config = std::make_shared<OrderManagerOfferConfig>();
        config->Id = offerId;
        config->ManagerConfig.Id = managerId;
        config->PaymentData.PaymentType = payment;
        return NamedAsset<OrderManagerOfferConfig>{"O" + std::to_string(offerId), config};
    };
    struct Case {
        const char* name;
        std::vector<NamedAsset<OrderManagerOfferConfig>> assets;
        std::string expected;
    };
    // At least one offer must be paid in gold, and neither gems nor real money counts. The cases
    // for the other rules therefore all include a gold offer, or the gold rule could refuse them
    // first. With no offers at all, the gold rule is the one expected to speak. Offers 1 and 3
    // leave Id 2 missing, which is reported under the name "M" given to Check, since there is no
    // asset 2 to name.
    const std::vector<Case> cases = {
        {"sound", {offer(1, 1, PaymentType::Gems), offer(2, 2, PaymentType::Gold)}, ""},
        {"no gold offer", {offer(1, 1, PaymentType::Gems), offer(2, 2, PaymentType::Real)},
         "\"M\": OrderManagerOfferConfig.PaymentData.PaymentType: no offer is paid in gold"},
        {"no offer at all", {}, "no offer is paid in gold"},
        {"offer and manager differ", {offer(1, 1, PaymentType::Gold), offer(2, 3, PaymentType::Gems)},
         "\"O2\": OrderManagerOfferConfig.Id: the offer Id 2 differs from its manager's Id 3"},
        {"duplicate id", {offer(1, 1, PaymentType::Gold), offer(1, 1, PaymentType::Gems)},
         "OrderManagerOfferConfig.Id: the Id 1 is also used by \"O1\""},
        {"a deleted offer", {offer(1, 1, PaymentType::Gold), offer(3, 3, PaymentType::Gems)},
         "\"M\": OrderManagerOfferConfig.Id: no manager offer has the Id 2"},
    };
    for (const auto& c : cases) {
        const std::string error = ErrorOf([&] { OrderManagerOfferConfig::Check("M", c.assets); });
        // Only the sound case has an empty expectation, and it must produce no message at all. The
        // others look for a part of the message, so its remaining wording may change freely.
        if (c.expected.empty())
            EXPECT_EQ(error, "") << c.name;
        else
            EXPECT_NE(error.find(c.expected), std::string::npos) << c.name << ": " << error;
    }
}

}  // namespace
