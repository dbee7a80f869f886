// The shipped data set: it loads through the checks, and it keeps the
// promises the balancing makes (see docs/balancing.md).
#include <gtest/gtest.h>

#include <set>

#include "config/bonuses/BonusesConfig.h"
#include "config/factories/FactoryConfig.h"
#include "config/factories/FactoryManagerOfferConfig.h"
#include "config/products/ProductConfig.h"
#include "config/researches/ResearchConfig.h"
#include "config/warehouses/WarehouseConfig.h"

using namespace Game::Core;

namespace {

// The upper limit for what a new player must pay before the first sale; the new game test below
// compares the opening costs with it.
constexpr double kStartingGold = 30;

// Serves the warehouse and the research ladder alike, since their entries share these field names.
// It asks more than the load checks do: those accept an upgrade time of 0 and a level without
// products, and this does not.
template <class Entry>
void ExpectOneEntryPerLevelFromOne(const std::vector<Entry>& upgrades, const char* name) {
    // A fatal assertion leaves only this helper, so the calling test still goes on to its next
    // ladder.
    ASSERT_FALSE(upgrades.empty()) << name;
    for (std::size_t i = 0; i < upgrades.size(); ++i) {
        EXPECT_EQ(upgrades[i].Level, static_cast<int>(i) + 1) << name << " entry " << i;
        EXPECT_GT(upgrades[i].UpgradeTime, 0) << name << " entry " << i;
        EXPECT_GE(upgrades[i].MultiplierCapacity, 1) << name << " entry " << i;
        EXPECT_FALSE(upgrades[i].Products.empty()) << name << " entry " << i;
        if (i > 0) {
            EXPECT_GE(upgrades[i].UpgradeTime, upgrades[i - 1].UpgradeTime) << name << " entry " << i;
        }
    }
}

TEST(DataSetTest, EveryAssetLoadsThroughItsChecks) {
    const auto products = Products::Data::ProductConfig::LoadAll();
    ASSERT_GE(products.size(), 2u);
    // Product Id k must sit at index k - 1. The ingredient lookup in the last test of this file
    // depends on it.
    for (std::size_t i = 0; i < products.size(); ++i) EXPECT_EQ(products[i]->Id, static_cast<int>(i) + 1);

    const auto warehouse =
        Warehouses::Data::WarehouseConfig::Load(Warehouses::Data::WarehouseConfig::Path, products);
    EXPECT_GT(warehouse->Capacity, 0);
    ExpectOneEntryPerLevelFromOne(warehouse->Upgrades, "warehouse");
    ExpectOneEntryPerLevelFromOne(Researches::Data::ResearchConfig::Load(products)->Upgrades, "research");

    const auto factory = Factories::Data::FactoryConfig::Load();
    EXPECT_GT(factory->Production.CoefUpgradePrice, 1);
    EXPECT_FALSE(factory->Merchants.empty());
    EXPECT_FALSE(Factories::Data::FactoryManagerOfferConfig::LoadAll().empty());

    const auto bonuses = Bonuses::Data::BonusesConfig::Load();
    std::set<Game::BonusType> types;
    for (const auto& line : bonuses->Bonuses) types.insert(line.Type);
    // Starts at 1, so type 0 needs no line. A type left out would not fail in BonusesConfig::Get,
    // which would quietly return the first line instead.
    for (int type = 1; type < Game::BonusTypeCount; ++type)
        EXPECT_TRUE(types.contains(static_cast<Game::BonusType>(type))) << "no bonus line of type " << type;
}

TEST(DataSetTest, ANewGameProducesAndSellsAtOnce) {
    const auto products = Products::Data::ProductConfig::LoadAll();
    const auto& first = *products.front();
    EXPECT_TRUE(first.Recipe.empty());
    EXPECT_TRUE(first.Research.empty());
    EXPECT_LE(first.ProductionTime, 5.0f);
    const auto factory = Factories::Data::FactoryConfig::Load();
    // The price counts in multiples of the first product's UpgradePrice: with an UpgradePrice of
    // 10 and a Price of 2, the sum below is 10 * (1 + 2) = 30, which just fits.
    const auto& merchant = factory->Merchants.front();
    EXPECT_EQ(merchant.PaymentData.PaymentType, Game::Data::PaymentType::Gold);
    // Opening the first product and hiring the first merchant fit in the starting gold.
    EXPECT_LE(first.UpgradePrice * (1 + merchant.PaymentData.Price), kStartingGold);
}

TEST(DataSetTest, EveryStepUpTheChainIsWorthIt) {
    const auto products = Products::Data::ProductConfig::LoadAll();
    for (std::size_t i = 1; i < products.size(); ++i) {
        const auto& product = *products[i];
        EXPECT_GT(product.UpgradePrice, products[i - 1]->UpgradePrice) << product.Id;
        EXPECT_GT(product.ResearchPoints, products[i - 1]->ResearchPoints) << product.Id;
        // A unit of power must sell for more than the ingredients it uses up.
        double ingredients = 0;
        // ProductId - 1 is the index of the ingredient. Two units that sell at 4 cost 8, so the
        // product must bring in more than 12.
        for (const auto& ingredient : product.Recipe)
            ingredients += ingredient.Count * products[ingredient.ProductId - 1]->SellPrice;
        EXPECT_GT(product.ProductionCount * product.SellPrice, 1.5 * ingredients) << product.Id;
    }
}

}  // namespace
