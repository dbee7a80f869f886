// Merchants: sales volume, the period between sales and what a sale pays.
#include <gtest/gtest.h>

#include "framework/boosters/Booster.h"
#include "game/model/economy/EconomyFixture.h"
#include "game/model/economy/staff/SalesFactoryMerchant.h"

namespace {

using IsleTest::EconomyData;

// Sets up a factory with one merchant and runs the clock to check when sales happen, how many
// units go and what they pay. A sale is limited by the merchant's volume and by the stock above
// the reserve, and the gold goes to the economy's currency. Selling() loads the data, activates
// the merchant and only then starts the timer. It builds a new economy each time, so each row of a
// table starts from its own stock and gold.
class FactoryMerchantTest : public IsleTest::EconomyTest {
protected:
    // Product 1 sells for 5; merchant 1 (10 per level, every 15 s, x1 + 0.1 per level) is bought and active.
    Game::Factory& Selling(int level, std::int64_t volume, std::int64_t stock, std::int64_t reserve = 0) {
        EconomyData data;
        data.Warehouse.Products = {{1, stock, reserve}};
        data.Factories = {Game::Data::FactoryData{}};
        data.Factories[0].Id = 1;
        data.Factories[0].Merchants.ActiveMerchant.Id = 1;
        data.Factories[0].Merchants.MerchantOffers = {{1, true, {0, level, volume, {}}}};
        auto& factory = Build({Product({.id = 1, .sell = 5, .upgrade = 40})}, data).Factory(1);
        Merchant().SetIsActive(true);  // what an open region does
        // Must follow the activation: an inactive merchant does not start its timer, as the timer
        // test shows.
        Merchant().TryStartTimer();
        return factory;
    }
    // Looked up on each call and not stored, because Selling() replaces the economy.
    Game::ActiveFactoryMerchant& Merchant() { return economy->Factory(1).Merchants().ActiveMerchant(); }
    Game::Sales& Volume() { return Merchant().Merchant()->Sales(); }
};

TEST_F(FactoryMerchantTest, TheVolumeStaysWithinZeroAndSalesPerLevelTimesLevel) {
    struct Case {
        int level;
        std::int64_t saved, loaded;
        int add;
        std::int64_t afterAdd;
    };
    // The maximum is 10 x level, so at level 3 a saved 50 loads as 30 and a saved -4 as 0. Adding
    // respects the same limit: 12 + 5 = 17, but 0 + 100 stops at 30.
    const Case cases[] = {{3, 50, 30, 1, 30}, {3, 12, 12, 5, 17}, {3, -4, 0, 100, 30}, {1, 10, 10, 0, 10}};
    for (const auto& c : cases) {
        Selling(c.level, c.saved, 0);
        EXPECT_EQ(Volume().Maximum().Value(), 10 * c.level);
        EXPECT_EQ(Volume().Current().Value(), c.loaded) << c.level << "/" << c.saved;
        Volume().Add(c.add);
        EXPECT_EQ(Volume().Current().Value(), c.afterAdd) << c.level << "/" << c.saved;
        // Taking away more than is left stops at 0 and does not go negative.
        Volume().Sub(1000);
        EXPECT_EQ(Volume().Current().Value(), 0);
    }
}

TEST_F(FactoryMerchantTest, TheTimerRunsOnlyWhileThereIsSomethingToSell) {
    Selling(3, 0, 100);
    // There are 100 units in stock, but the volume is 0, and it is the volume that decides whether
    // the timer runs.
    EXPECT_FALSE(Merchant().ExecutionTimer().IsActive());
    Volume().Add(5);
    EXPECT_TRUE(Merchant().ExecutionTimer().IsActive());
    Tick(5);
    Volume().Add(5);  // a running period continues
    // 5 of the 15 seconds have passed; a restart would show 15 again.
    EXPECT_NEAR(Merchant().ExecutionTimer().LeftTime(), 10, 1e-6);
    // Removes both additions of 5, and the empty volume stops the period midway.
    Volume().Sub(10);
    EXPECT_FALSE(Merchant().ExecutionTimer().IsActive());
    Volume().Add(1);
    Merchant().SetIsActive(false);
    Merchant().TryStartTimer();
    EXPECT_FALSE(Merchant().ExecutionTimer().IsActive());
}

TEST_F(FactoryMerchantTest, EachPeriodSellsUpToTheVolumeFromTheFreeStock) {
    struct Case {
        std::int64_t stock, reserve, volume, sold;
    };
    // Units sold are the smaller of the volume and the stock minus the reserve: 30 - 25 leaves 5
    // to sell although the volume allows 10.
    const Case cases[] = {{7, 0, 10, 7}, {100, 0, 10, 10}, {30, 25, 10, 5}, {0, 0, 10, 0}, {10, 10, 10, 0}};
    for (const auto& c : cases) {
        auto& factory = Selling(1, c.volume, c.stock, c.reserve);
        Tick(15);
        EXPECT_EQ(factory.WarehouseProduct().InStock().Value(), c.stock - c.sold)
            << c.stock << "/" << c.reserve;
        EXPECT_DOUBLE_EQ(economy->gold.Value(), 5.0 * c.sold);
        EXPECT_TRUE(Merchant().ExecutionTimer().IsActive());  // the next period starts anyway
    }
}

TEST_F(FactoryMerchantTest, TheSalePaysMultiplierTimesUnitsTimesPriceTimesMerchantProfit) {
    Selling(3, 10, 100);  // multiplier 1 + 0.1 x 2 = 1.2
    Tick(15);
    EXPECT_DOUBLE_EQ(economy->gold.Value(), 1.2 * 10 * 5);
    Game::Booster merchantProfit(0.5, true);
    Game::SalesFactoryMerchant::PriceBonus().BoosterGroup().Add(merchantProfit);
    // A sale does not use up the volume, so the second period sells 10 units again, now at 1.5
    // times the pay: 60 + 90 = 150.
    Tick(15);
    EXPECT_DOUBLE_EQ(economy->gold.Value(), 60 + 1.2 * 10 * 5 * 1.5);
    economy.reset();
}

TEST_F(FactoryMerchantTest, MerchantExperienceCountsTheBonusInFull) {
    Selling(1, 10, 1000);
    Game::Booster merchantExperience(0.9, true);
    Game::SalesFactoryMerchant::ExperienceBonus().Add(merchantExperience);
    auto& experience = Merchant().Merchant()->Experience();
    Tick(15);
    EXPECT_NEAR(experience.Current().Value(), 19, 1e-9);  // 10 units x 1.9, not x 1
    economy.reset();
}

TEST_F(FactoryMerchantTest, SettingAnotherMerchantDropsTheSaleInProgress) {
    // Set before Selling(), because the economy is built there and has to know the second merchant
    // by then.
    factoryConfig_ = [] {
        auto config = FactoryConfig();
        auto second = config->Merchants[0];
        // The Id is held in both the offer and its merchant configuration, so the copy has to
        // change both.
        second.Id = second.MerchantConfig.Id = 2;
        second.MerchantConfig.ExecutionTime = 5;
        config->Merchants.push_back(second);
        return config;
    }();
    auto& factory = Selling(1, 10, 1000);
    // Stops 5 seconds short of merchant 1's first sale, so no gold has been paid yet.
    Tick(10);
    auto& offer = *factory.Merchants().GetItem(2);
    offer.Merchant().Sales().Add(4);
    Merchant().Set(offer.Merchant());
    EXPECT_NEAR(Merchant().ExecutionTimer().LeftTime(), 5, 1e-6);
    Tick(5);
    // Only merchant 2's 4 units are paid, at 5 each; merchant 1's 10 units would have brought 50.
    EXPECT_DOUBLE_EQ(economy->gold.Value(), 4 * 5);
    EXPECT_EQ(factory.Merchants().GetData().ActiveMerchant.Id, 2);
}

TEST_F(FactoryMerchantTest, ASavedActiveMerchantIsActiveOnlyWhenBought) {
    struct Case {
        bool purchased;
        int activeId;
        int active;
    };
    // Again only the first row is valid: the others are an offer not bought, an Id without an
    // offer, and 0 for nobody.
    for (const Case c : {Case{true, 1, 1}, Case{false, 1, 0}, Case{true, 4, 0}, Case{true, 0, 0}}) {
        EconomyData data;
        data.Warehouse.Products = {{1, 100, 0}};
        data.Factories = {Game::Data::FactoryData{}};
        data.Factories[0].Id = 1;
        data.Factories[0].Merchants.ActiveMerchant.Id = c.activeId;
        data.Factories[0].Merchants.MerchantOffers = {{1, c.purchased, {0, 1, 10, {}}}};
        auto& factory = Build({Product({.id = 1, .sell = 5})}, data).Factory(1);
        Merchant().SetIsActive(true);
        Merchant().TryStartTimer();
        EXPECT_EQ(Merchant().GetActiveManagerId(), c.active) << c.purchased << c.activeId;
        EXPECT_EQ(Merchant().ExecutionTimer().IsActive(), c.active != 0);
        EXPECT_DOUBLE_EQ(factory.WarehouseProduct().Consumption().TotalExpenses().Value(),
                         c.active ? 40.0 : 0.0);  // 10 per sale is 40 a minute
        Tick(15);
        // One period at level 1 sells 10 units at 5 each; without an active merchant the same 15
        // seconds bring nothing.
        EXPECT_DOUBLE_EQ(economy->gold.Value(), c.active ? 50.0 : 0.0);
        EXPECT_EQ(factory.GetData().Merchants.ActiveMerchant.Id, c.active);
        // The offer's own state is kept as saved.
        EXPECT_EQ(factory.GetData().Merchants.MerchantOffers[0].IsPurchased, c.purchased);
    }
}

}  // namespace
