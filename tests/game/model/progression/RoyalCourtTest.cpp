// The royal court on the shipped positions: masters hired for influence for a
// game time, premium masters without end, their bonuses, and their saves.
// Position 1: ordinary master 11 (gold +0.1 for 3600 s), premium 12 (gold
// +0.25, merchant profit +0.1, without end); position 2: ordinary 21
// (research +0.1 for 3600 s).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/data/RecordReader.h"
#include "engine/data/RecordWriter.h"
#include "framework/time/TimeFixture.h"
#include "game/model/progression/royalcourt/RoyalCourtState.h"
#include "game/model/state/bonuses/GlobalBonuses.h"

namespace {

using namespace Game::Core::World::RoyalCourt;
using Game::BonusType;
using Game::Core::GlobalBonuses;
using Game::Data::RoyalCourtPositionStateData;

// Drives a court of positions through hiring, premium purchase, expiry, saving and loading, and
// reads the effect from the static bonus groups. A master in service contributes its bonuses to
// those groups, so the order of teardown matters: a court has to go before the groups are reset or
// another court is built. Time passes only through explicit ticks, and a restart is played by
// writing the court to JSON and building a new one from that text.
class RoyalCourtTest : public IsleTest::TimeTest {
protected:
    void SetUp() override {
        TimeTest::SetUp();
        GlobalBonuses::ResetForTests();
    }
    void TearDown() override {
        // The court goes first, so that its masters leave the groups they were added to before
        // those groups are reset.
        court.reset();
        TimeTest::TearDown();
        GlobalBonuses::ResetForTests();
    }
    RoyalCourtState& Build(const std::vector<RoyalCourtPositionStateData>& content = {}) {
        // The assignment alone would build the new court while the old one still lives, and for
        // that moment both would have their masters in the shared groups.
        court.reset();
        court = std::make_unique<RoyalCourtState>(content);
        return *court;
    }
    RoyalCourtState& Restart() {
        // The state is taken before Build destroys the court. Passing through text means that only
        // what the record really writes survives, as with a real save.
        const auto json = Engine::ToJsonText(Game::Data::RoyalCourtStateData{court->GetStateData()});
        return Build(Engine::FromJsonText<Game::Data::RoyalCourtStateData>(json).Content);
    }
    RoyalCourtPositionState& Position(int id) { return *court->GetItem(id); }
    static double Group(BonusType type) { return GlobalBonuses::Get(type).Value(); }
    void Run(double seconds) {
        // Ticks in half seconds, which binary floating point holds exactly, so thousands of steps
        // add no drift. A time that is no multiple of 0.5 is rounded up: 0.7 would run as two
        // ticks.
        for (double left = seconds; left > 1e-9; left -= 0.5) ticker->OnTimeTick(0.5f);
    }

    std::unique_ptr<RoyalCourtState> court;
};

TEST_F(RoyalCourtTest, AHiredMasterServesForItsHireTimeOfPlay) {
    Build();
    RoyalCourtPositionState& position = Position(1);
    std::vector<bool> active;
    // This connection belongs to the first court's position. The restart destroys that position,
    // which is why the test later looks it up anew and subscribes a second time.
    Pelm::ScopedConnection c =
        position.MasterState().ActiveChanged().Subscribe([&](bool value) { active.push_back(value); });
    position.HireOrdinaryMaster();
    EXPECT_EQ(position.Master(), &position.Config().OrdinaryMaster);
    EXPECT_DOUBLE_EQ(Group(BonusType::Gold), 1.1);
    EXPECT_TRUE(position.MasterState().Timer().IsActive());
    Run(3599);
    EXPECT_TRUE(position.IsMasterActive());
    // Time while the game is closed does not count: the countdown resumes.
    Restart();
    // Of the 3600 s hired, 3599 were played, so the new court must continue with exactly 1 s.
    EXPECT_DOUBLE_EQ(Position(1).MasterState().Timer().LeftTime(), 1);
    EXPECT_DOUBLE_EQ(Group(BonusType::Gold), 1.1);
    Pelm::ScopedConnection d =
        Position(1).MasterState().ActiveChanged().Subscribe([&](bool value) { active.push_back(value); });
    Run(1);
    EXPECT_FALSE(Position(1).IsMasterActive());
    EXPECT_DOUBLE_EQ(Group(BonusType::Gold), 1);
    // One true from the hire and one false from the expiry. Destroying the old court reports
    // nothing, although the first connection is still held then.
    EXPECT_EQ(active, (std::vector<bool>{true, false}));
    EXPECT_FALSE(Restart().GetItem(1)->IsMasterActive());
}

TEST_F(RoyalCourtTest, HireAndPremiumCases) {
    const struct Case {
        const char* name;
        RoyalCourtPositionStateData saved;
        bool premium;  // the operation: the premium reward, else a hire
        int master;    // afterwards
        double gold;   // the gold group afterwards
        double timeLeft;
    } cases[] = {
        {"hire on an empty position", {1, {}}, false, 11, 1.1, 3600},
        // Until the next start's re-grant brings the premium master back.
        {"hire over the premium master", {1, {true, 12, {}}}, false, 11, 1.1, 3600},
        {"hire anew", {1, {true, 11, {true, 3600, 10}}}, false, 11, 1.1, 3600},
        {"premium over the ordinary master", {1, {true, 11, {true, 3600, 10}}}, true, 12, 1.25, 0},
        {"premium while premium", {1, {true, 12, {}}}, true, 12, 1.25, 0},
    };
    // A new master replaces the one in service and their bonuses do not add up: hiring over the
    // premium master gives 1 + 0.1 = 1.1, not 1.35. Hiring anew with 10 s left sets the time back
    // to 3600 s, not to 3610 s.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build({c.saved});
        int changes = 0;
        // Connected after the build, so only changes made by the operation itself are counted.
        Pelm::ScopedConnection connection =
            Position(1).MasterState().ActiveChanged().Subscribe([&](bool) { ++changes; });
        if (c.premium)
            Position(1).PurchasePremiumMaster();
        else
            Position(1).HireOrdinaryMaster();
        ASSERT_NE(Position(1).Master(), nullptr);
        EXPECT_EQ(Position(1).Master()->Id, c.master);
        EXPECT_DOUBLE_EQ(Group(BonusType::Gold), c.gold);
        EXPECT_DOUBLE_EQ(Position(1).MasterState().Timer().LeftTime(), c.timeLeft);
        // Master 12 brings gold and merchant profit, the ordinary master gold alone.
        EXPECT_EQ(Position(1).MasterBonuses().size(), c.master == 12 ? 2u : 1u);
        // Buying the premium master again must not switch it off and on, which listeners would see
        // as changes.
        if (std::string(c.name) == "premium while premium") {
            EXPECT_EQ(changes, 0);
        }
    }
}

TEST_F(RoyalCourtTest, LoadCases) {
    const struct Case {
        const char* name;
        RoyalCourtPositionStateData saved;
        int master;  // 0: none
        double gold;
        RoyalCourtPositionStateData written;
    } cases[] = {
        {"none", {1, {}}, 0, 1, {1, {}}},
        {"timed half-way", {1, {true, 11, {true, 3600, 1800}}}, 11, 1.1, {1, {true, 11, {true, 3600, 1800}}}},
        // Its hire ran out before the save.
        {"timed and stopped", {1, {true, 11, {false, 3600, 0}}}, 0, 1, {1, {}}},
        {"without end", {1, {true, 12, {}}}, 12, 1.25, {1, {true, 12, {}}}},
        {"without end, an old countdown in the record", {1, {true, 12, {false, 3600, 0}}}, 12, 1.25,
         {1, {true, 12, {}}}},
        // An active master that is not the ordinary one is the premium one.
        {"unknown master", {1, {true, 99, {}}}, 12, 1.25, {1, {true, 12, {}}}},
        {"inactive record", {1, {false, 11, {true, 3600, 5}}}, 0, 1, {1, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Position 9 is not among the configured ones, so its entry must be dropped on load even
        // though it names an active master.
        Build({c.saved, {9, {true, 11, {}}}});
        EXPECT_EQ(court->GetItem(9), nullptr);
        const auto* master = Position(1).Master();
        EXPECT_EQ(master ? master->Id : 0, c.master);
        EXPECT_DOUBLE_EQ(Group(BonusType::Gold), c.gold);
        const auto written = court->GetStateData();
        // The court writes every position it has, saved or not. The check is fatal because the
        // next line reads the first entry.
        ASSERT_EQ(written.size(), court->Count());
        EXPECT_EQ(Engine::ToJsonText(written[0]), Engine::ToJsonText(c.written));
    }
}

TEST_F(RoyalCourtTest, TheMastersBonusesLeaveTheirGroupsWithTheCourt) {
    std::vector<double> before;
    // Takes the value of every group, not just the three touched, so a bonus that strays into
    // another group is noticed as well.
    for (const auto& entry : GlobalBonuses::Bonuses()) before.push_back(entry.second->Value());
    Build({{1, {true, 12, {}}}, {2, {true, 21, {true, 3600, 100}}}});
    EXPECT_DOUBLE_EQ(Group(BonusType::Gold), 1.25);
    // This group starts from 0, so the bonus shows as 0.1, while gold and research start from 1.
    EXPECT_DOUBLE_EQ(Group(BonusType::MerchantProfit), 0.1);
    EXPECT_DOUBLE_EQ(Group(BonusType::Research), 1.1);
    court.reset();
    std::vector<double> after;
    for (const auto& entry : GlobalBonuses::Bonuses()) after.push_back(entry.second->Value());
    // Compared exactly and without a tolerance: removing a bonus must bring back the very same
    // value, not one close to it.
    EXPECT_EQ(after, before);
}

}  // namespace
