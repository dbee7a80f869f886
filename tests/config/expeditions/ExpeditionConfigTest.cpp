// The load-time checks of the expedition chain and its manager offers.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/expeditions/ExpeditionConfig.h"
#include "config/expeditions/ExpeditionManagerOfferConfig.h"
#include "engine/data/Resources.h"

namespace {

using Game::Config::NamedAsset;
using Game::Core::Products::Data::ProductConfig;
using Game::Data::Config::ExpeditionConfig;

// Runs one check and turns its outcome into text: the message of the AssetError it throws, or ""
// when it returns normally. An exception of another type is not caught here, so it leaves the
// helper and fails the running test instead of being mistaken for a refusal.
std::string ErrorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const Engine::AssetError& e) {
        return e.what();
    }
    return "";
}

// Builds products with the consecutive Ids 1 to count, so Products(3) knows 1, 2 and 3 and an
// expedition naming product 4 must be refused. A count of 0 gives an empty list.
std::vector<std::shared_ptr<const ProductConfig>> Products(int count) {
    std::vector<std::shared_ptr<const ProductConfig>> products;
    for (int id = 1; id <= count; ++id) {
        auto product = std::make_shared<ProductConfig>();
        product->Id = id;
        products.push_back(product);
    }
    return products;
}

// The asset path is "E" plus the Id, which is how the expected messages name the asset at fault.
// Two expeditions with the same Id therefore also share a path, and the duplicate case sees "E2"
// on both sides of its message. The default product 1 exists in Products(3), so a case that gives
// no products cannot fail on them.
NamedAsset<ExpeditionConfig> Expedition(int id, std::vector<int> productIds = {1}) {
    auto config = std::make_shared<ExpeditionConfig>();
    config->ExpeditionId = id;
    for (int productId : productIds) config->Products.push_back({productId, 10});
    return {"E" + std::to_string(id), config};
}

TEST(ExpeditionConfigTest, ChainInvariants) {
    struct Case {
        const char* name;
        std::vector<NamedAsset<ExpeditionConfig>> assets;
        std::string expected;  // "" when sound
    };
    // The accepted chain starts at Id 2 and rises by one. Faults of one asset are reported under
    // its own path, while a missing Id belongs to no asset and is reported under the folder name
    // "F". For the Ids 2 and 4 the message names 3 as missing and 2 to 4 as the range. Products[1]
    // is a zero-based position in the list {1, 4}, not a product Id.
    const std::vector<Case> cases = {
        {"sound", {Expedition(2), Expedition(3, {1, 2})}, ""},
        {"a single expedition", {Expedition(2)}, ""},
        {"duplicate id", {Expedition(2), Expedition(2)}, "\"E2\": ExpeditionConfig.ExpeditionId: the Id 2 is also used by \"E2\""},
        {"id below the first", {Expedition(1), Expedition(2)}, "\"E1\": ExpeditionConfig.ExpeditionId: must be 2 or more"},
        {"no first expedition", {Expedition(3)}, "\"F\": ExpeditionConfig.ExpeditionId: no expedition has the Id 2"},
        {"empty chain", {}, "\"F\": ExpeditionConfig.ExpeditionId: no expedition has the Id 2"},
        {"unknown product", {Expedition(2, {1, 4})}, "\"E2\": ExpeditionConfig.Products[1].ProductId: no product has the Id 4"},
        {"a gap in the chain", {Expedition(2), Expedition(4)},
         "\"F\": ExpeditionConfig.ExpeditionId: no expedition has the Id 3 (the Ids run from 2 to 4 without gaps"},
    };
    for (const auto& c : cases) {
        const std::string error = ErrorOf([&] { ExpeditionConfig::Check("F", c.assets, Products(3)); });
        // The passing cases need a branch of their own: find("") succeeds on every string, so
        // searching for an empty expectation would accept whatever error came back.
        if (c.expected.empty())
            EXPECT_EQ(error, "") << c.name;
        else
            EXPECT_NE(error.find(c.expected), std::string::npos) << c.name << ": " << error;
    }
}

TEST(ExpeditionConfigTest, ManagerOfferIdsEqualTheirManagersAndAreUnique) {
    using Game::Core::Expeditions::Data::ExpeditionManagerOfferConfig;
    // Takes the offer Id and the manager Id separately so that a case can make them disagree. The
    // path follows the offer Id, so offer(2, 7) is reported as "O2".
    auto offer = [](int offerId, int managerId) {
        auto config = std::make_shared<ExpeditionManagerOfferConfig>();
        config->Id = offerId;
        config->ManagerConfig.Id = managerId;
        return NamedAsset<ExpeditionManagerOfferConfig>{"O" + std::to_string(offerId), config};
    };
    EXPECT_EQ(ErrorOf([&] { ExpeditionManagerOfferConfig::Check({offer(1, 1), offer(2, 2)}); }), "");
    EXPECT_NE(ErrorOf([&] { ExpeditionManagerOfferConfig::Check({offer(1, 1), offer(2, 7)}); })
                  .find("\"O2\": ExpeditionManagerOfferConfig.Id: the offer Id 2 differs from its manager's Id 7"),
              std::string::npos);
    // Both offers agree with their managers here, which leaves the repeated Id as the only rule
    // that can refuse them.
    EXPECT_NE(ErrorOf([&] { ExpeditionManagerOfferConfig::Check({offer(1, 1), offer(1, 1)}); })
                  .find("ExpeditionManagerOfferConfig.Id: the Id 1 is also used by \"O1\""),
              std::string::npos);
}

}  // namespace
