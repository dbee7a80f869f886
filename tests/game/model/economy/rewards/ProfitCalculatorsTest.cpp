// Minutes of income as gold and research points, over a composed economy.
#include "game/model/economy/rewards/ProfitCalculators.h"

#include <gtest/gtest.h>

#include "framework/values/DoubleValue.h"
#include "game/model/economy/EconomyFixture.h"

namespace {

using Game::Purchasing::GoldProfitCalculator;
using Game::Purchasing::ResearchProfitCalculator;

class ProfitCalculatorsTest : public IsleTest::EconomyTest {
protected:
    // A(1) makes 10 a batch per unit of power in 10 s and sells at 1; B(2) uses 2 A
    // per unit of power in 20 s, makes 1 and sells at 5.
    IsleTest::Economy& Flows(int levelA, int levelB) {
        IsleTest::EconomyData data;
        data.Factories = {Working(1, levelA), Working(2, levelB)};
        auto& built = Build({Product({.id = 1, .count = 10, .time = 10, .sell = 1}),
                             Product({.id = 2, .time = 20, .sell = 5, .recipe = {{1, 2}}})},
                            data, WarehouseConfig(100000));
        built.Product(1).SetIsOpen(true);
        built.Product(2).SetIsOpen(true);
        return built;
    }
    GoldProfitCalculator Gold() {
        return GoldProfitCalculator([this] { return economy ? economy->warehouse.get() : nullptr; });
    }
};

TEST_F(ProfitCalculatorsTest, GoldIsTheNetSalesOfOpenProductsOverTheMinutes) {
    auto& built = Flows(4, 10);
    // A: 240 arrive, 60 go to B: 180 x 1. B: 30 arrive, none used: 30 x 5.
    EXPECT_DOUBLE_EQ(Gold().Calculate(10), (180 + 150) * 10);
    built.Product(2).SetIsOpen(false);
    EXPECT_DOUBLE_EQ(Gold().Calculate(10), 180 * 10);
}

TEST_F(ProfitCalculatorsTest, AProductUsedFasterThanItArrivesAddsNothing) {
    Flows(1, 20);  // A: 60 arrive, 120 wanted; B: 60 x 5 a minute
    EXPECT_DOUBLE_EQ(Gold().Calculate(2), 600);
}

TEST_F(ProfitCalculatorsTest, GoldNeverPaysLessThanTheMinimum) {
    auto& built = Flows(1, 20);
    EXPECT_DOUBLE_EQ(Gold().Calculate(1), 500);  // 300 earned
    EXPECT_DOUBLE_EQ(Gold().Calculate(0), 500);
    built.Product(1).SetIsOpen(false);
    built.Product(2).SetIsOpen(false);
    EXPECT_DOUBLE_EQ(Gold().Calculate(10), 500);  // a fresh island: nothing open
    EXPECT_DOUBLE_EQ(GoldProfitCalculator([] { return nullptr; }).Calculate(10), 500);
}

TEST_F(ProfitCalculatorsTest, ResearchIsTheCurrentSpeedOverTheMinutesWithNoMinimum) {
    Game::DoubleValue speed(2);
    ResearchProfitCalculator research([&] { return &speed; });
    EXPECT_DOUBLE_EQ(research.Calculate(1.5), 180);
    speed.SetValue(0.5);
    EXPECT_DOUBLE_EQ(research.Calculate(10), 300);
    EXPECT_DOUBLE_EQ(research.Calculate(0), 0);
    EXPECT_DOUBLE_EQ(ResearchProfitCalculator([] { return nullptr; }).Calculate(10), 0);
}

}  // namespace
