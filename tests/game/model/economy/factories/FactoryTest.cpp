// A factory's production: level, price, switch, opening and prestige, and its record.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/data/RecordReader.h"
#include "framework/EventRecorder.h"
#include "game/model/economy/EconomyFixture.h"

namespace {

using IsleTest::EconomyData;

// Starts each case from a hand-written save record that the shared fixture builds into an economy,
// then drives one factory through its production, product and merchant calls. The results are read
// from live values, from event recorders attached after the build, and from the record the factory
// writes back. Level, power, the working switch and the cycle timer are checked separately,
// because one can change without the others: opening the product sets level and power, while the
// timer starts only with the switch.
class FactoryTest : public IsleTest::EconomyTest {};

TEST_F(FactoryTest, LevelStopsAtAThousandAndThePriceGrowsByTheCoefficient) {
    EconomyData data;
    data.Factories = {Working(1, 998)};
    auto& production = Build({Product({.id = 1, .upgrade = 50})}, data).Factory(1).Production();
    CallCounter upgraded(production.Upgraded());
    // Only two of the five levels fit between 998 and 1000. The rest are dropped, and Upgraded
    // fires once for the call rather than once per level.
    production.Upgrade(5);
    EXPECT_EQ(production.Level().Value(), 1000);
    EXPECT_EQ(upgraded.count, 1);

    struct Case {
        int level;
        double price;
    };
    // The price is the base times 1.1 to the power of level minus 1: 50 at level 1, 55 at level 2
    // and about 129.69 at level 11. The tolerance scales with the price.
    for (const Case c : {Case{1, 50}, Case{2, 55}, Case{11, 50 * std::pow(1.1, 10)}}) {
        production.Level().SetValue(c.level);
        EXPECT_NEAR(production.UpgradePrice().Value(), c.price, 1e-6 * c.price) << c.level;
    }
    // The level is still 11 from the last case. The next two upgrades cost p and 1.1p, so the sum
    // is 2.1p, about 272.34.
    EXPECT_NEAR(production.UpgradePrice().GetSumValueForNextCount(2), 50 * std::pow(1.1, 10) * 2.1, 1e-3);
}

TEST_F(FactoryTest, OpeningTheProductRaisesTheLevelOnceAndLeavesAClosedRegionIdle) {
    auto& built = Build({Product({.id = 1})});
    auto& production = built.Factory(1).Production();
    EXPECT_EQ(production.Level().Value(), 0);
    EXPECT_TRUE(built.Factory(1).IsBusy());

    built.Product(1).Open();
    EXPECT_EQ(production.Level().Value(), 1);
    EXPECT_EQ(production.ProductionCycle().Power().Current().Value(), 1);
    // Opening gives a level and a unit of power but does not switch the production on; that takes
    // the Activate call below.
    EXPECT_FALSE(production.IsWorking());
    EXPECT_FALSE(production.ProductionCycle().Timer().IsActive());
    built.Product(1).Open();  // opening again must not buy a free level
    EXPECT_EQ(production.Level().Value(), 1);

    production.Activate();
    EXPECT_TRUE(production.ProductionCycle().Timer().IsActive());
}

TEST_F(FactoryTest, TheSwitchAtLevelZeroOnlyTurnsOffAndLeavesTheCycleAlone) {
    EconomyData data;
    data.Factories = {Working(1, 0)};
    auto& production = Build({Product({.id = 1})}, data).Factory(1).Production();
    ValueRecorder<bool> working(production.StateWodrkingChanged());
    production.ChangeStateWorking();
    // The record loads as working, so the first call switches off and reports false. At level 0
    // the second call cannot switch on again and raises no event.
    production.ChangeStateWorking();
    EXPECT_EQ(working.values, std::vector<bool>{false});
    EXPECT_FALSE(production.IsWorking());
}

TEST_F(FactoryTest, APrestigeClosesTheProductionAndTheMerchantAndKeepsTheStaff) {
    EconomyData data;
    data.Factories = {Working(1, 12)};
    data.Factories[0].Merchants.ActiveMerchant.Id = 1;
    data.Factories[0].Merchants.MerchantOffers = {{1, true, {0, 3, 20, {}}}};
    data.Factories[0].Managers.ActiveManager.Id = 1;
    data.Factories[0].Managers.ManagerOffers = {{1, true, {1, 4, {}}}};
    auto& factory = Build({Product({.id = 1})}, data).Factory(1);
    auto& merchant = factory.Merchants().ActiveMerchant();
    merchant.SetIsActive(true);
    merchant.TryStartTimer();
    // Without a running timer here, the check after the prestige would pass even if the prestige
    // stopped nothing.
    ASSERT_TRUE(merchant.ExecutionTimer().IsActive());

    factory.SetPrestigeValue();
    auto& production = factory.Production();
    EXPECT_FALSE(production.IsWorking());
    EXPECT_EQ(production.Level().Value(), 0);
    EXPECT_EQ(production.ProductionCycle().Power().Current().Value(), 0);
    EXPECT_FALSE(production.ProductionCycle().Timer().IsActive());
    EXPECT_FALSE(merchant.IsActive());
    EXPECT_FALSE(merchant.ExecutionTimer().IsActive());

    const auto saved = factory.GetData();
    // The merchant is inactive now but stays the selected one, and both offers keep their levels,
    // so a prestige resets progress in production only.
    EXPECT_EQ(saved.Merchants.ActiveMerchant.Id, 1);
    EXPECT_EQ(saved.Merchants.MerchantOffers[0].Merchant.Level, 3);
    EXPECT_EQ(saved.Managers.ActiveManager.Id, 1);
    EXPECT_EQ(saved.Managers.ManagerOffers[0].Manager.Level, 4);
}

TEST_F(FactoryTest, TheRecordRoundTripsThroughASaveFile) {
    EconomyData data;
    data.Factories = {Working(1, 9)};
    // A power below the level of 9 shows that the two are stored separately and that loading does
    // not raise the power to the level.
    data.Factories[0].Production.ProductionCycle.Power = 6;
    data.Factories[0].Merchants.MerchantOffers = {
        {1, true, {0, 2, 15, Game::Data::ScientificNotationData(12.5)}}};
    auto& factory = Build({Product({.id = 1})}, data).Factory(1);
    const std::string text = Engine::ToJsonText(factory.GetData());
    const auto reread = Engine::FromJsonText<Game::Data::FactoryData>(text);
    EXPECT_EQ(reread.Id, 1);
    EXPECT_EQ(reread.Production.ProductId, 1);
    EXPECT_EQ(reread.Production.Level, 9);
    EXPECT_TRUE(reread.Production.IsWorking);
    EXPECT_EQ(reread.Production.ProductionCycle.Power, 6);
    EXPECT_EQ(reread.Production.ProductionCapacity, 0);
    ASSERT_EQ(reread.Merchants.MerchantOffers.size(), 1u);
    // The merchant's own Id of 0 is kept apart from the offer's Id of 1.
    EXPECT_EQ(reread.Merchants.MerchantOffers[0].Merchant.Id, 0);
    EXPECT_EQ(reread.Merchants.MerchantOffers[0].Merchant.Sales, 15);
    EXPECT_EQ(reread.Merchants.MerchantOffers[0].Merchant.Experience.ToDouble(), 12.5);
    EXPECT_EQ(reread.Merchants.ActiveMerchant.Id, 0);
    // The input record held no manager offers; the factory still writes one, not purchased.
    ASSERT_EQ(reread.Managers.ManagerOffers.size(), 1u);
    EXPECT_FALSE(reread.Managers.ManagerOffers[0].IsPurchased);
    EXPECT_EQ(reread.Managers.ManagerOffers[0].Manager.Level, 1);  // a level of 0 loads as 1
    // Pins the key names and their order in the text, with Power as the first member of the cycle.
    EXPECT_NE(text.find("\"ProductionCycle\":{\"Power\":6,"), std::string::npos) << text;
}

}  // namespace
