// The island on the shipped data set: a new game, the record it gives back,
// the resets and the singleton slot.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/data/RecordReader.h"
#include "game/model/economy/EconomyFixture.h"
#include "game/model/economy/island/Island.h"
#include "game/model/economy/island/Prestige.h"
#include "game/model/economy/island/RegionCollection.h"
#include "game/model/economy/orders/OrderFactoryCollection.h"
#include "game/model/saving/IslandData.h"
#include "game/model/state/GameCurrency.h"

namespace {

using Game::Island;

class IslandTest : public IsleTest::EconomyTest {
protected:
    void TearDown() override {
        island.reset();
        currency.reset();
        EconomyTest::TearDown();
    }

    Island& Build(const Game::Data::IslandData& data = {}, double gold = 30) {
        island.reset();
        currency.reset();
        FreshBonusGroups();
        Game::Data::GameCurrencyData saved;
        saved.Gold = Game::Data::ScientificNotationData(gold);
        currency = std::make_unique<Game::GameCurrency>(saved);
        island = std::make_unique<Island>(data, *currency);
        return *island;
    }

    std::vector<int> OpenRegions() {
        std::vector<int> ids;
        for (auto& region : island->Regions())
            if (region.IsOpen()) ids.push_back(region.Id());
        return ids;
    }

    std::unique_ptr<Game::GameCurrency> currency;
    std::unique_ptr<Island> island;
};

TEST_F(IslandTest, ANewGameOpensTheFirstRegionAndResearchesItsProduct) {
    auto& built = Build();
    EXPECT_EQ(Island::Instance(), &built);
    EXPECT_EQ(OpenRegions(), std::vector<int>{1});
    EXPECT_EQ(built.Regions().Count(), built.Warehouse().Count());
    EXPECT_TRUE(built.Products().GetItem(1)->IsResearched());
    EXPECT_FALSE(built.Products().GetItem(1)->IsOpen());
    EXPECT_DOUBLE_EQ(currency->Gold().Value(), 30);  // above the first product's price
    const auto prestige = built.Prestige().GetData();
    EXPECT_EQ(prestige.Level, 1);
    EXPECT_EQ(prestige.AccumulatedLevel, 1);
    EXPECT_EQ(prestige.Progress, 0);
    EXPECT_EQ(built.Prestige().Progress().Target().Value(), built.Prestige().Config().ProgressValue);

    // Too little gold to open the first product: enough is given.
    Build({}, 3);
    EXPECT_DOUBLE_EQ(currency->Gold().Value(), 1.5 * island->Products().GetItem(1)->Config().UpgradePrice);
}

TEST_F(IslandTest, TheSingletonSlotEmptiesWithItsIsland) {
    Build();
    island.reset();
    EXPECT_EQ(Island::Instance(), nullptr);
}

TEST_F(IslandTest, AnIslandWhoseBuildFailsLeavesTheSlotToTheNextOne) {
    currency = std::make_unique<Game::GameCurrency>(Game::Data::GameCurrencyData{});
    Game::GameCurrency::ResetForTests();  // research finds no currencies: the build throws
    EXPECT_THROW(Island({}, *currency), std::logic_error);
    EXPECT_EQ(Island::Instance(), nullptr);
    Build();
    EXPECT_EQ(Island::Instance(), island.get());
}

TEST_F(IslandTest, TheRecordRoundTripsThroughItsJson) {
    // A played game: the first product researched and open.
    Game::Data::IslandData played;
    played.Research.Research = {{1, true, {1, {}}, {true, 5}}};
    auto& built = Build(played);
    Run(10);
    built.Regions().GetItem(3)->Open();
    Game::Data::IslandData data = built.GetData();
    // Every talent is written, in Id order, with its level.
    data.Talents.Content = {{1, 0}, {2, 5}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 0}};
    const std::string json = Engine::ToJsonText(data);

    auto& again = Build(Engine::FromJsonText<Game::Data::IslandData>(json));
    EXPECT_EQ(OpenRegions(), (std::vector<int>{1, 3}));
    EXPECT_TRUE(again.Products().GetItem(1)->IsOpen());
    EXPECT_EQ(Engine::ToJsonText(again.GetData()), json);
}

TEST_F(IslandTest, TheFullResetEmptiesTheStocksAndLeavesOnlyTheFirstRegionOpen) {
    auto& built = Build();
    auto& first = *built.Products().GetItem(1);
    first.Open();
    built.Regions().GetItem(2)->Open();
    Run(10);
    ASSERT_GT(built.Warehouse().GetItem(1)->InStock().Value(), 0);

    built.SetPrestigeValue();
    EXPECT_EQ(OpenRegions(), std::vector<int>{1});
    for (auto& stock : built.Warehouse()) EXPECT_EQ(stock.InStock().Value(), 0);
    EXPECT_EQ(built.Regions().GetItem(1)->Factory().Production().Level().Value(), 0);

    built.SetPartialPrestigeValue();  // with no expedition sent, half of the chain keeps region 1 only
    EXPECT_EQ(OpenRegions(), std::vector<int>{1});
}

TEST_F(IslandTest, AnOrderFactoryOpensWithItsRegionAndAgainAfterAPrestige) {
    // Region 4 opened by the expedition of its Id.
    Game::Data::IslandData played;
    played.Expeditions.Expedition.ExpeditionId = 5;
    auto& built = Build(played);
    EXPECT_TRUE(built.Regions().GetItem(4)->IsOpen());
    Game::OrderFactory* opened = nullptr;
    for (auto& factory : built.OrderFactories())
        if (factory.IsOpen()) opened = &factory;
    ASSERT_NE(opened, nullptr);

    built.SetPrestigeValue();  // the chain restarts: the factory's region is closed again
    EXPECT_FALSE(opened->IsOpen());
    built.Regions().GetItem(4)->Open();
    EXPECT_TRUE(opened->IsOpen());
}

}  // namespace
