/*
 * Checks the play-time counter, the system record that each save is stamped with, and the text of
 * new Guids. Frames of game time drive the counter, while the save date comes from the wall clock
 * and the last unique id from a generator shared by the process, so the tests set and restore
 * these themselves.
 */
#include "game/model/state/SystemInfo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "framework/common/UniqueIdGenerator.h"
#include "game/model/state/Guid.h"
#include "game/model/state/TotalPlayTime.h"
#include "engine/time/Clock.h"
#include "support/EngineFixture.h"

namespace {

using Game::Core::SystemInfo;
using Game::Core::TotalPlayTime;

class PlayTime : public IsleTest::EngineTest {};

// Steps of 0.25 are exact in binary, so the sums carry no rounding error that could shift a whole
// second.
TEST_F(PlayTime, CountsWholeSecondsAndCarriesTheFractions) {
    TotalPlayTime time(100);
    Frames(63, 0.25);  // 15.75 s of game time
    EXPECT_EQ(time.GetTime(), 115);
    EXPECT_EQ(time.GetTime(), 115);  // a second call in the same frame adds nothing
    Frames(1, 0.25);                 // 16 s: the carried 0.75 s makes a whole second
    EXPECT_EQ(time.GetTime(), 116);
    EXPECT_EQ(time.Time(), 116);
}

// Each call comes after only 0.25 s. Dropping the fraction on each call would leave the total at 0
// instead of 100 * 0.25 = 25.
TEST_F(PlayTime, FrequentCallsStillCount) {
    TotalPlayTime time(0);
    for (int i = 0; i < 100; ++i) {
        Frames(1, 0.25);
        time.GetTime();
    }
    EXPECT_EQ(time.GetTime(), 25);
}

// The counter starts one below the maximum and about three seconds pass, so a plain addition would
// overflow a signed integer, which is undefined behaviour.
TEST_F(PlayTime, SaturatesRatherThanWrapping) {
    TotalPlayTime time(INT64_MAX - 1);
    Frames(30, 0.1);
    EXPECT_EQ(time.GetTime(), INT64_MAX);
}

class SystemInfoRecord : public IsleTest::EngineTest {
protected:
    void TearDown() override {
        // Building a SystemInfo moves the shared id generator to the saved id, 40 in the test
        // below; without this reset later tests would go on from there.
        Pelm::UniqueIdGenerator::SetLastUniqueId(1);
        EngineTest::TearDown();
    }
};

TEST_F(SystemInfoRecord, CarriesItsFieldsAndStampsTheSave) {
    Engine::Clock::SetOverride(Engine::DateTime::FromLocal(2024, 1, 2, 3, 4, 5));
    Game::Core::Data::SystemInfoStateData data;
    // Comes back as 1, so this field is set anew for each record and not carried over.
    data.BundleVersionCode = 0;
    data.IsNew = true;
    data.Guid = "abc";
    data.DateSaved = 77;
    data.TotalPlayTime = 50;
    data.FPS = 24;
    data.LastUniqueId = 40;
    data.GdprState = {true, true};
    SystemInfo info(data);
    EXPECT_EQ(info.DateSaved, 77);  // the save this run started from
    Pelm::UniqueIdGenerator::GenerateUniqueId();
    // Eight frames of 0.25 s are 2 s, which takes the play time from 50 to 52.
    Frames(8, 0.25);
    info.OnGameRated();
    const auto back = info.GetStateData();
    Engine::Clock::ClearOverride();
    EXPECT_EQ(back.BundleVersionCode, 1);
    EXPECT_FALSE(back.IsNew);
    EXPECT_EQ(back.Guid, "abc");
    EXPECT_EQ(back.DateSaved, Engine::DateTime::FromLocal(2024, 1, 2, 3, 4, 5).ToFileTime());
    EXPECT_EQ(back.TotalPlayTime, 52);
    EXPECT_TRUE(back.IsGameRated);
    EXPECT_EQ(back.FPS, 24);
    EXPECT_EQ(back.LastUniqueId, 41);
    EXPECT_TRUE(back.GdprState.IsSelectedDone);
    EXPECT_TRUE(back.GdprState.IsAgree);
    EXPECT_EQ(info.TotalPlayTime(), 52);

    info.GdprState.SetState(false);  // an answer given in play is what the next save holds
    EXPECT_TRUE(info.GetStateData().GdprState.IsSelectedDone);
    EXPECT_FALSE(info.GetStateData().GdprState.IsAgree);
}

TEST(Guid, RandomHyphenatedVersionFourText) {
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const std::string g = Game::Core::NewGuidText();
        ASSERT_EQ(g.size(), 36u);
        for (std::size_t k : {8u, 13u, 18u, 23u}) EXPECT_EQ(g[k], '-');
        EXPECT_EQ(g[14], '4');
        // The character at index 19 holds the variant, which a version 4 text limits to 8, 9, a or
        // b.
        EXPECT_NE(std::string("89ab").find(g[19]), std::string::npos);
        seen.insert(g);
    }
    EXPECT_EQ(seen.size(), 200u);
}

}  // namespace
