// The load-time checks of the configuration assets: each broken invariant is
// an AssetError naming the asset and the field.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "config/bonuses/BonusesConfig.h"
#include "config/expeditions/ExpeditionManagerOfferConfig.h"
#include "config/factories/FactoryConfig.h"
#include "config/factories/FactoryManagerOfferConfig.h"
#include "config/products/ProductConfig.h"
#include "config/researches/ResearchConfig.h"
#include "config/warehouses/WarehouseConfig.h"
#include "engine/data/Resources.h"

using namespace Game::Core;
using Game::Config::NamedAsset;
using Products::Data::ProductConfig;
using Products::Data::ResearchType;

namespace {

// Builds a product that breaks no rule by itself, so a table row can spoil a single thing and know
// which check answers. Recipe and research are empty unless given, and the fields not set here
// keep the defaults of ProductConfig.
ProductConfig Product(int id, std::vector<Products::Data::IngredientConfigData> recipe = {},
                      std::vector<Products::Data::RequiredResearchConfigData> research = {}) {
    ProductConfig config;
    config.Id = id;
    // The time has to be set, since Check refuses a ProductionTime of 0 and would do so in every
    // row that expects a sound catalogue.
    config.ProductionCount = 1;
    config.ProductionTime = 2;
    config.Recipe = std::move(recipe);
    config.Research = std::move(research);
    return config;
}

// Wraps each config as an asset named after its Id, in the order given. Two configs with Id 1
// therefore both come out as "Data/Configs/Products/P1", and a row that lists product 2 before
// product 1 hands them to Check in that order.
std::vector<NamedAsset<ProductConfig>> Catalogue(std::vector<ProductConfig> configs) {
    std::vector<NamedAsset<ProductConfig>> assets;
    for (auto& config : configs)
        assets.push_back(
            {"Data/Configs/Products/P" + std::to_string(config.Id), std::make_shared<ProductConfig>(config)});
    return assets;
}

// The message of the AssetError the call throws, or "" when it throws none.
std::string ErrorOf(const std::function<void()>& call) {
    // Only AssetError is turned into text. Any other exception passes through and fails the
    // running test, so a check that throws the wrong type cannot look like a pass.
    try {
        call();
    } catch (const Engine::AssetError& e) {
        return e.what();
    }
    return "";
}

// A sound catalogue with Ids 1 to 3 for the checks that look products up. Product 4 is therefore
// the lowest Id above 0 that a ladder row can use as a missing product.
std::vector<std::shared_ptr<const ProductConfig>> ThreeProducts() {
    std::vector<std::shared_ptr<const ProductConfig>> products;
    for (int id = 1; id <= 3; ++id) products.push_back(std::make_shared<ProductConfig>(Product(id)));
    return products;
}

// One row of the catalogue table. The name is printed when the row fails, and expected is a piece
// of the message rather than the whole, so a row may start in the middle of the asset name or stop
// before the other file is named.
struct CatalogueCase {
    const char* name;
    std::vector<ProductConfig> configs;
    std::string expected;  // "" when the catalogue is sound
};

TEST(ProductConfigCheckTest, CatalogueInvariants) {
    // Takes the config by value, so the change lands on a copy and the finished product can be
    // placed straight in a row.
    auto withTime = [](ProductConfig c, float t) {
        c.ProductionTime = t;
        return c;
    };
    // The pointer to member lets one helper spoil SellPrice, UpgradePrice or ResearchPoints. Only
    // fields of type double fit this parameter.
    auto with = [](ProductConfig c, double ProductConfig::*field, double value) {
        c.*field = value;
        return c;
    };
    // Ingredients are written as product Id, then count, and the index in a message counts from 0:
    // the recipe {{1, 1}, {7, 1}} of product 2 fails at Recipe[1], because product 1 exists and 7
    // does not. With products 1 and 3 the highest Id is 3 and 2 is the hole; no single file is at
    // fault, so the folder is named. The infinite values are above 0, so these rows fail if a
    // check tests the sign alone.
    const std::vector<CatalogueCase> cases = {
        {"sound", {Product(1), Product(2, {{1, 2}}, {{1, ResearchType::Opened}})}, ""},
        {"unordered files are fine", {Product(2, {{1, 1}}), Product(1)}, ""},
        {"duplicate id",
         {Product(1), Product(1)},
         "Broken asset \"Data/Configs/Products/P1\": ProductConfig.Id: the Id 1 is also used by"},
        {"a deleted product: the folder is named, not the next product's file",
         {Product(1), Product(3)},
         "Broken asset \"Data/Configs/Products/\": ProductConfig.Id: no product has the Id 2 (the Ids run from 1 "
         "to 3 without gaps"},
        {"not from 1",
         {Product(2)},
         "\"Data/Configs/Products/\": ProductConfig.Id: no product has the Id 1"},
        {"zero id", {Product(0)}, "P0\": ProductConfig.Id: an Id must be 1 or more"},
        {"recipe names itself",
         {Product(1, {{1, 1}})},
         "P1\": ProductConfig.Recipe[0].ProductId: names product 1, which is not below the Id 1"},
        {"recipe names a higher id",
         {Product(1, {{2, 1}}), Product(2)},
         "P1\": ProductConfig.Recipe[0].ProductId: names product 2"},
        {"recipe names a missing id",
         {Product(1), Product(2, {{1, 1}, {7, 1}})},
         "P2\": ProductConfig.Recipe[1].ProductId: no product has the Id 7"},
        {"recipe count zero",
         {Product(1), Product(2, {{1, 0}})},
         "P2\": ProductConfig.Recipe[0].Count: must be 1 or more"},
        {"research names a higher id",
         {Product(1, {}, {{2, ResearchType::Researched}}), Product(2)},
         "P1\": ProductConfig.Research[0].ProductId: names product 2"},
        {"research names a missing id",
         {Product(1), Product(2, {}, {{9, ResearchType::Opened}})},
         "P2\": ProductConfig.Research[0].ProductId: no product has the Id 9"},
        {"zero production time",
         {withTime(Product(1), 0)},
         "P1\": ProductConfig.ProductionTime: must be a number above 0"},
        {"endless production time",
         {withTime(Product(1), std::numeric_limits<float>::infinity())},
         "P1\": ProductConfig.ProductionTime: must be a number above 0"},
        {"negative sell price", {with(Product(1), &ProductConfig::SellPrice, -5)},
         "P1\": ProductConfig.SellPrice: must be a number of 0 or more"},
        {"endless upgrade price", {with(Product(1), &ProductConfig::UpgradePrice, HUGE_VAL)},
         "P1\": ProductConfig.UpgradePrice: must be a number of 0 or more"},
        {"negative research points", {with(Product(1), &ProductConfig::ResearchPoints, -1)},
         "P1\": ProductConfig.ResearchPoints: must be a number of 0 or more"},
    };
    for (const auto& c : cases) {
        // The catalogue is built anew for each row, so nothing carries over from one row to the
        // next.
        const std::string error = ErrorOf([&] { ProductConfig::Check(Catalogue(c.configs)); });
        // Sound rows need their own branch: find("") succeeds on every string, so the substring
        // test would accept an error where none is wanted.
        if (c.expected.empty())
            EXPECT_EQ(error, "") << c.name;
        else
            EXPECT_NE(error.find(c.expected), std::string::npos) << c.name << ": " << error;
    }
}

// Runs every row through both WarehouseConfig::Check and ResearchConfig::Check. The expected text
// starts after the class name, so the two checks have to agree on the field path and the wording,
// and a change to one ladder's rules alone fails here.
TEST(UpgradeLadderCheckTest, WarehouseAndResearchLaddersShareTheRules) {
    using Researches::Data::ResearchConfig;
    using Warehouses::Data::WarehouseConfig;
    struct Case {
        const char* name;
        // One pair for each upgrade entry: the level, then the product it asks for. A negative
        // second number is a marker and not an Id.
        std::vector<std::pair<int, int>> levelsAndProduct;
        std::string expected;
    };
    // In most broken rows a sound first entry precedes the bad one, which makes the index in the
    // message meaningful: {2, 4} is the second entry and asks for product 4 when only 1 to 3
    // exist, so the error must point at Upgrades[1].Products[0].
    const std::vector<Case> cases = {
        {"sound", {{1, 1}, {2, 3}}, ""},
        {"repeated level", {{1, 1}, {1, 2}}, "Upgrades[1].Level: the level 1 has another entry"},
        {"level zero", {{0, 1}}, "Upgrades[0].Level: must be 1 or more"},
        {"missing product", {{1, 1}, {2, 4}}, "Upgrades[1].Products[0].ProductId: no product has the Id 4"},
        {"negative upgrade time", {{1, 1}, {2, -2}}, "Upgrades[1].UpgradeTime: must be a number of 0 or more"},
        {"negative capacity", {{1, 1}, {2, -3}}, "Upgrades[1].MultiplierCapacity: must be a number of 0 or more"},
        {"negative count", {{1, 1}, {2, -4}}, "Upgrades[1].Products[0].Count: must be a number of 0 or more"},
    };
    for (const auto& c : cases) {
        WarehouseConfig warehouse;
        ResearchConfig research;
        // Research alone has a speed, and its check refuses a BaseSpeed of 0. Without this line
        // the sound row would fail for a reason that has nothing to do with the ladder.
        research.BaseSpeed = 1;
        for (auto [level, product] : c.levelsAndProduct) {
            // A negative "product" spoils one number of the entry instead: -2 the time, -3 the capacity, -4 the count.
            const int time = product == -2 ? -60 : 60;
            // For the pair {2, -3} this gives capacity -1 while the time stays 60, the count 10
            // and the product 1, so the capacity is the one broken value.
            const int capacity = product == -3 ? -1 : 1;
            const std::int64_t count = product == -4 ? -10 : 10;
            // A marker falls back to product 1, which exists, so the missing product rule stays
            // out of the rows about negative numbers.
            const int productId = product < 0 ? 1 : product;
            // Both ladders get the same four values in the same order, which is what makes their
            // errors comparable.
            warehouse.Upgrades.push_back({level, time, capacity, {{productId, count}}});
            research.Upgrades.push_back({level, time, capacity, {{productId, count}}});
        }
        const std::string warehouseError =
            ErrorOf([&] { WarehouseConfig::Check("W", warehouse, ThreeProducts()); });
        const std::string researchError =
            ErrorOf([&] { ResearchConfig::Check("R", research, ThreeProducts()); });
        if (c.expected.empty()) {
            EXPECT_EQ(warehouseError, "") << c.name;
            EXPECT_EQ(researchError, "") << c.name;
        } else {
            // The prefix joins the asset name passed to Check, in quotes, with the class name; for
            // the level zero row the text sought is "W": WarehouseConfig.Upgrades[0].Level: must
            // be 1 or more.
            EXPECT_NE(warehouseError.find("\"W\": WarehouseConfig." + c.expected), std::string::npos)
                << warehouseError;
            EXPECT_NE(researchError.find("\"R\": ResearchConfig." + c.expected), std::string::npos)
                << researchError;
        }
    }
}

// Tests the limit from both sides, with 3 products accepted and 4 refused, and shows that a level
// asking for no product at all also passes the load check.
TEST(UpgradeLadderCheckTest, ALevelAsksForAtMostThreeProducts) {
    using Researches::Data::ResearchConfig;
    using Warehouses::Data::WarehouseConfig;
    struct Case {
        std::size_t products;
        bool accepted;
    };
    for (const Case c : {Case{0, true}, Case{1, true}, Case{3, true}, Case{4, false}}) {
        WarehouseConfig warehouse;
        ResearchConfig research;
        research.BaseSpeed = 1;
        Warehouses::Data::WarehouseUpgradeConfigData warehouseEntry{1, 60, 1, {}};
        Researches::Data::ResearchUpgradeConfigData researchEntry{1, 60, 1, {}};
        for (std::size_t i = 0; i < c.products; ++i) {
            // Cycles through the Ids that exist: for four products i runs from 0 to 3 and gives 1,
            // 2, 3, 1. Each Id is in the catalogue, so the fourth entry can fail only over the
            // list itself and not over a missing product.
            const int id = static_cast<int>(i % 3) + 1;
            warehouseEntry.Products.push_back({id, 10});
            researchEntry.Products.push_back({id, 10});
        }
        // The entry under test goes second, behind a sound one, so the error must carry index 1.
        warehouse.Upgrades = {{1, 60, 1, {{1, 10}}}, warehouseEntry};
        // The entry was built with level 1, which the first entry already uses. Without the new
        // number the repeated level would be an error of its own, even in the accepted cases.
        warehouse.Upgrades[1].Level = 2;
        research.Upgrades = {{1, 60, 1, {{1, 10}}}, researchEntry};
        research.Upgrades[1].Level = 2;
        const std::string warehouseError = ErrorOf([&] { WarehouseConfig::Check("W", warehouse, ThreeProducts()); });
        const std::string researchError = ErrorOf([&] { ResearchConfig::Check("R", research, ThreeProducts()); });
        if (c.accepted) {
            EXPECT_EQ(warehouseError, "") << c.products;
            EXPECT_EQ(researchError, "") << c.products;
        } else {
            EXPECT_NE(warehouseError.find("\"W\": WarehouseConfig.Upgrades[1].Products: 4 products, a level asks "
                                          "for at most 3"),
                      std::string::npos)
                << warehouseError;
            EXPECT_NE(researchError.find("\"R\": ResearchConfig.Upgrades[1].Products: 4 products"), std::string::npos)
                << researchError;
        }
    }
}

// Fixes the two bounds, which differ: the base must be above 0, while an increase of exactly 0 is
// allowed. No upgrade entries are added, so the rows turn on the two speeds alone.
TEST(ResearchConfigCheckTest, TheSpeedIsPositiveAtEveryLevel) {
    using Researches::Data::ResearchConfig;
    struct Case {
        const char* name;
        double baseSpeed;
        double increaseSpeed;
        std::string expected;
    };
    // The zero base row has an increase of 1, which shows that a positive increase does not make
    // up for a base of 0.
    const std::vector<Case> cases = {
        {"positive base, no increase", 0.5, 0, ""},
        {"positive base and increase", 1, 0.6, ""},
        {"zero base", 0, 1, "\"R\": ResearchConfig.BaseSpeed: must be a number above 0"},
        {"negative base", -1, 1, "\"R\": ResearchConfig.BaseSpeed: must be a number above 0"},
        {"negative increase", 1, -0.1, "\"R\": ResearchConfig.IncreaseSpeed: must be a number of 0 or more"},
    };
    for (const Case& c : cases) {
        ResearchConfig research;
        research.BaseSpeed = c.baseSpeed;
        research.IncreaseSpeed = c.increaseSpeed;
        const std::string error = ErrorOf([&] { ResearchConfig::Check("R", research, ThreeProducts()); });
        if (c.expected.empty())
            EXPECT_EQ(error, "") << c.name;
        else
            EXPECT_NE(error.find(c.expected), std::string::npos) << c.name << ": " << error;
    }
}

// An offer carries its own Id and that of the staff member inside it, and the two must match. The
// rule is tried on manager offers, which are one asset each, and on merchants, which are entries
// of a single factory asset; the first kind is reported by asset name, the second by index.
TEST(StaffOfferCheckTest, OfferIdsEqualTheirStaffAndAreUnique) {
    using namespace Factories::Data;
    // Takes the two Ids apart so that they can disagree. The asset is named after the offer Id, so
    // the pair (2, 3) is reported as "M2".
    auto managerOffer = [](int offerId, int managerId) {
        auto offer = std::make_shared<FactoryManagerOfferConfig>();
        offer->Id = offerId;
        offer->ManagerConfig.Id = managerId;
        return NamedAsset<FactoryManagerOfferConfig>{"M" + std::to_string(offerId), offer};
    };
    EXPECT_EQ(ErrorOf([&] {
                  FactoryManagerOfferConfig::Check({managerOffer(1, 1), managerOffer(2, 2)});
              }),
              "");
    // The offer Ids 1 and 2 are unique and leave no hole, so the manager's Id 3 is the only thing
    // wrong.
    EXPECT_NE(ErrorOf([&] {
                  FactoryManagerOfferConfig::Check({managerOffer(1, 1), managerOffer(2, 3)});
              }).find("\"M2\": FactoryManagerOfferConfig.Id: the offer Id 2 differs from its manager's Id 3"),
              std::string::npos);
    EXPECT_NE(ErrorOf([&] {
                  FactoryManagerOfferConfig::Check({managerOffer(1, 1), managerOffer(1, 1)});
              }).find("FactoryManagerOfferConfig.Id: the offer Id 1 is also used by \"M1\""),
              std::string::npos);

    // One factory is changed step by step from here on, and each step builds on the one before.
    // The sound check comes first to show that the default values of the other fields raise no
    // error of their own.
    FactoryConfig factory;
    factory.Merchants.resize(2);
    factory.Merchants[0].Id = factory.Merchants[0].MerchantConfig.Id = 1;
    factory.Merchants[1].Id = factory.Merchants[1].MerchantConfig.Id = 2;
    EXPECT_EQ(ErrorOf([&] { FactoryConfig::Check("F", factory); }), "");
    factory.Merchants[1].MerchantConfig.Id = 5;
    EXPECT_NE(
        ErrorOf([&] {
            FactoryConfig::Check("F", factory);
        }).find("\"F\": FactoryConfig.Merchants[1].Id: the offer Id 2 differs from its merchant's Id 5"),
        std::string::npos);
    // Setting both Ids to 1 also removes the mismatch of 2 and 5 from the step above, which leaves
    // the duplicate as the only broken rule.
    factory.Merchants[1].Id = factory.Merchants[1].MerchantConfig.Id = 1;
    EXPECT_NE(ErrorOf([&] {
                  FactoryConfig::Check("F", factory);
              }).find("FactoryConfig.Merchants[1].Id: the offer Id 1 is also used by Merchants[0]"),
              std::string::npos);
}

// The staff windows find the row of offer Id k at k - 1, and saves name offers by Id: every kind of
// staff offer runs 1..n, and a hole is reported on the folder (or the factory asset) with the Id it lacks.
TEST(StaffOfferIdsTest, RunFromOneWithoutGaps) {
    using Factories::Data::FactoryConfig;
    using Factories::Data::FactoryManagerOfferConfig;
    using Expeditions::Data::ExpeditionManagerOfferConfig;
    // Returns the check as a call to be made later, so that it runs inside ErrorOf and not while
    // the table is being built. The assets are captured by copy because the local vector is gone
    // once this lambda returns.
    auto managers = [](std::vector<int> ids) {
        std::vector<NamedAsset<FactoryManagerOfferConfig>> assets;
        for (int id : ids) {
            auto offer = std::make_shared<FactoryManagerOfferConfig>();
            // Offer and manager get the same Id, so the rule that they must match cannot answer in
            // place of the one about gaps.
            offer->Id = offer->ManagerConfig.Id = id;
            assets.push_back({"M" + std::to_string(id), offer});
        }
        return [assets] { FactoryManagerOfferConfig::Check(assets); };
    };
    auto expeditionManagers = [](std::vector<int> ids) {
        std::vector<NamedAsset<ExpeditionManagerOfferConfig>> assets;
        for (int id : ids) {
            auto offer = std::make_shared<ExpeditionManagerOfferConfig>();
            offer->Id = offer->ManagerConfig.Id = id;
            assets.push_back({"E" + std::to_string(id), offer});
        }
        return [assets] { ExpeditionManagerOfferConfig::Check(assets); };
    };
    // Merchants sit together in one FactoryConfig, so the list of Ids becomes a single asset "F"
    // and a hole is reported on it instead of on a folder.
    auto merchants = [](std::vector<int> ids) {
        FactoryConfig factory;
        for (int id : ids) {
            factory.Merchants.emplace_back();
            factory.Merchants.back().Id = factory.Merchants.back().MerchantConfig.Id = id;
        }
        return [factory] { FactoryConfig::Check("F", factory); };
    };
    struct Case {
        const char* name;
        std::function<void()> check;
        std::string expected;  // "" when sound
    };
    const std::string managerFolder(FactoryManagerOfferConfig::Path);
    const std::string expeditionFolder(ExpeditionManagerOfferConfig::Path);
    // The order of the Ids does not matter, only the set: {3, 1, 2} passes, {1, 2, 4} lacks 3, and
    // {2, 3} lacks 1 although its own numbers follow one another. The merchants {0, 1} fail on the
    // entry with Id 0 itself, so that message has an index where the hole messages have none.
    const std::vector<Case> cases = {
        {"managers 1..3", managers({1, 2, 3}), ""},
        {"managers in any file order", managers({3, 1, 2}), ""},
        {"a manager missing in the middle", managers({1, 3}),
         "\"" + managerFolder + "\": FactoryManagerOfferConfig.Id: no manager offer has the Id 2"},
        {"managers not from 1", managers({2, 3}),
         "\"" + managerFolder + "\": FactoryManagerOfferConfig.Id: no manager offer has the Id 1"},
        {"expedition managers 1..3", expeditionManagers({1, 2, 3}), ""},
        {"an expedition manager missing", expeditionManagers({1, 2, 4}),
         "\"" + expeditionFolder + "\": ExpeditionManagerOfferConfig.Id: no manager offer has the Id 3"},
        {"expedition managers not from 1", expeditionManagers({2}),
         "\"" + expeditionFolder + "\": ExpeditionManagerOfferConfig.Id: no manager offer has the Id 1"},
        {"merchants 1..3", merchants({2, 1, 3}), ""},
        {"a merchant missing in the middle", merchants({1, 3}),
         "\"F\": FactoryConfig.Merchants.Id: no merchant offer has the Id 2 (the Ids run from 1 to 3"},
        {"merchants not from 1", merchants({2, 3}),
         "\"F\": FactoryConfig.Merchants.Id: no merchant offer has the Id 1"},
        {"a merchant Id 0", merchants({0, 1}), "\"F\": FactoryConfig.Merchants[0].Id: an Id must be 1 or more"},
    };
    for (const Case& c : cases) {
        const std::string error = ErrorOf(c.check);
        if (c.expected.empty())
            EXPECT_EQ(error, "") << c.name;
        else
            EXPECT_NE(error.find(c.expected), std::string::npos) << c.name << ": " << error;
    }
}

TEST(BonusesConfigTest, GetFallsBackToTheFirstLineAndFailsOnNone) {
    using namespace Bonuses::Data;
    BonusesConfig config;
    // With no lines there is no first line to fall back to, so Get throws. This is
    // std::out_of_range and not AssetError, because it comes from the lookup and not from a load
    // check.
    EXPECT_THROW(config.Get(Game::BonusType::Gold), std::out_of_range);
    config.Bonuses = {{1, "a", Game::BonusType::Research},
                      {2, "b", Game::BonusType::Gold},
                      {3, "c", Game::BonusType::Gold}};
    EXPECT_EQ(config.Get(Game::BonusType::Gold).Id, 2);
    // No line has the type Prestige, so the answer is the first line, Id 1, even though its type
    // is Research.
    EXPECT_EQ(config.Get(Game::BonusType::Prestige).Id, 1);

    // The third line now repeats the Id of the first. The error is expected at index 2, the later
    // of the two.
    config.Bonuses[2].Id = 1;
    EXPECT_NE(
        ErrorOf([&] { BonusesConfig::Check("B", config); }).find("BonusesConfig.Bonuses[2].Id: the Id 1"),
        std::string::npos);
}

TEST(ConfigAssetsTest, AMissingRequiredAssetIsAnError) {
    // A path without an asset has to end in an exception, so a caller of LoadRequired need not
    // test for a missing config.
    EXPECT_THROW(Game::Config::LoadRequired<Warehouses::Data::WarehouseConfig>("Data/Configs/NoSuchAsset"),
                 Engine::AssetError);
}

}  // namespace
