/*
 * Checks that the analytics object takes over a saved slice unchanged and gives an equal one back.
 * Both tests construct it directly on a booted GameInfo without calling InitData, so the expected
 * ids and level come from the slice passed in.
 */
#include "game/analytics/GameAnalytics.h"

#include <gtest/gtest.h>

#include "engine/data/Record.h"
#include "game/model/ModelFixture.h"

namespace {

using Game::Analytics::GameAnalytics;
using Game::Data::GameAnalyticsData;

class GameAnalyticsTest : public IsleTest::ModelTest {};

TEST_F(GameAnalyticsTest, RestoresTheReportedIdsAndTheLastPrestigeLevel) {
    GameAnalyticsData data;
    // The ids are not in ascending order, so a restore that sorted them would fail the vector
    // comparison.
    data.Products.Items.Values = {1, 3, 2};
    data.Island.Items.Values = {2, 4};
    data.Prestige.Level = 12;
    const Boot boot = StartBoot(false);
    GameAnalytics analytics(data, *boot.gameInfo);
    EXPECT_EQ(analytics.OpenedProducts(), (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(analytics.OpenedRegions(), (std::vector<int>{2, 4}));
    EXPECT_EQ(analytics.PrestigeLevel(), 12);
    EXPECT_EQ(Engine::ToJsonText(analytics.GetData()), Engine::ToJsonText(data));
}

TEST_F(GameAnalyticsTest, ANewGameHasNothingReported) {
    const Boot boot = StartBoot(false);
    GameAnalytics analytics(GameAnalyticsData{}, *boot.gameInfo);
    EXPECT_EQ(Engine::ToJsonText(analytics.GetData()), Engine::ToJsonText(GameAnalyticsData{}));
}

}  // namespace
