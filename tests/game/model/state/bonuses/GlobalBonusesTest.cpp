// The global bonus groups and the bonus objects sources put into them.
#include <gtest/gtest.h>

#include "engine/time/Clock.h"
#include "framework/EventRecorder.h"
#include "framework/boosters/Booster.h"
#include "framework/boosters/FoldingBoosterGroup.h"
#include "framework/time/TimeFixture.h"
#include "game/model/state/bonuses/Bonus.h"
#include "game/model/state/bonuses/BonusContext.h"
#include "game/model/state/bonuses/BonusCollection.h"
#include "game/model/state/bonuses/ExtendedBonus.h"
#include "game/model/state/bonuses/GlobalBonuses.h"
#include "game/model/state/bonuses/TemporaryBonus.h"

namespace {

using Game::BonusType;
using Game::Core::GlobalBonuses;

// TimeTest supplies the ticker and the Advance call that the timer test at the end relies on.
class GlobalBonusesTest : public IsleTest::TimeTest {};

TEST_F(GlobalBonusesTest, EveryKindStartsAtItsNeutralValue) {
    // Kinds whose targets bring their own base read 0; the reduction factor reads 1; the rest 1.
    const std::map<BonusType, double> neutral = {
        {BonusType::Null, 1},
        {BonusType::Gems, 1},
        {BonusType::Gold, 1},
        {BonusType::Research, 1},
        {BonusType::MerchantExperience, 0},
        {BonusType::ProductKnowledge, 1},
        {BonusType::Prestige, 1},
        {BonusType::Influence, 1},
        {BonusType::MasterExperience, 0},
        {BonusType::ArtifactQuality, 0},
        {BonusType::RareOreDropChance, 0},
        {BonusType::ArtifactTwoBonusChance, 1},
        {BonusType::ArtifactDurability, 1},
        {BonusType::MerchantProfit, 0},
        {BonusType::MasterProfit, 0},
        {BonusType::ProductionVolume, 1},
        {BonusType::OfflineEarningsTime, 0},
    };
    ASSERT_EQ(GlobalBonuses::Bonuses().size(), neutral.size());
    // Walks the groups in order and expects the types 0 to 16 without a gap. Together with the
    // size check this makes a newly added kind fail here until its neutral value is listed.
    int expectedType = 0;
    for (const auto& [type, group] : GlobalBonuses::Bonuses()) {
        EXPECT_EQ(static_cast<int>(type), expectedType++);
        EXPECT_EQ(group->Value(), neutral.at(type)) << static_cast<int>(type);
        EXPECT_TRUE(GlobalBonuses::Get(type).IsActive());
    }
    // 17 is the first number after the last kind. An unknown kind throws and gets no group made
    // for it.
    EXPECT_THROW(GlobalBonuses::Get(static_cast<BonusType>(17)), std::out_of_range);
}

// Folding members are added to the base first, then the sum is multiplied: (1 + 0.5) * 2 = 3 for
// gold. Master profit has base 0, so the same booster reads 0.5 there.
TEST_F(GlobalBonusesTest, FoldingMembersAddAndMultiplyingMembersMultiply) {
    Game::Booster talent(0.5, true);
    Game::Booster offer(2, true);
    GlobalBonuses::AddFoldingBooster(BonusType::Gold, talent);
    EXPECT_EQ(GlobalBonuses::Get(BonusType::Gold).Value(), 1.5);
    GlobalBonuses::AddMultiplyBooster(BonusType::Gold, offer);
    EXPECT_EQ(GlobalBonuses::Get(BonusType::Gold).Value(), 3);
    GlobalBonuses::AddFoldingBooster(BonusType::MasterProfit, talent);
    EXPECT_EQ(GlobalBonuses::Get(BonusType::MasterProfit).Value(), 0.5);

    // A target holds the group, not a copy: later changes reach it.
    Game::FoldingBoosterGroup target;  // seeded with 1, like the staff groups
    // The group goes in as a member, so the target reads 1 + 0.5. Switching talent off later
    // changes the target with no further call on it.
    target.Add(GlobalBonuses::Get(BonusType::MasterProfit));
    EXPECT_EQ(target.Value(), 1.5);
    talent.SetActive(false);
    EXPECT_EQ(target.Value(), 1);
    // Talent is off and offer still counts: 1 * 2.
    EXPECT_EQ(GlobalBonuses::Get(BonusType::Gold).Value(), 2);
    GlobalBonuses::RemoveMultiplyBooster(BonusType::Gold, offer);
    GlobalBonuses::RemoveFoldingBooster(BonusType::Gold, talent);
    EXPECT_EQ(GlobalBonuses::Get(BonusType::Gold).Value(), 1);
}

// While a BonusContext lives, the static GlobalBonuses calls work on its groups; when it ends they
// go back to the earlier ones. A model's boosters therefore cannot leak into the next model.
TEST_F(GlobalBonusesTest, EachModelsBonusContextHasItsOwnGroupsAndGuards) {
    Game::Booster outer(0.5, true);
    GlobalBonuses::AddFoldingBooster(BonusType::Gold, outer);
    {
        Game::Core::BonusContext model;  // a model root builds one before its parts
        EXPECT_EQ(&Game::Core::BonusContext::Current(), &model);
        EXPECT_EQ(GlobalBonuses::Get(BonusType::Gold).Value(), 1);
        EXPECT_FALSE(model.bonusesThrown);
        EXPECT_FALSE(model.bonusesDistributed);
        Game::Booster inner(2, true);
        GlobalBonuses::AddFoldingBooster(BonusType::Gold, inner);
        GlobalBonuses::AddFoldingBooster(BonusType::MasterProfit, inner);
        // The new group's base 1 plus inner's 2. With outer's 0.5 let in it would be 3.5.
        EXPECT_EQ(GlobalBonuses::Get(BonusType::Gold).Value(), 3);
        model.bonusesThrown = true;
    }
    // The model is gone: the accessors read the standalone groups again, untouched.
    EXPECT_EQ(GlobalBonuses::Get(BonusType::Gold).Value(), 1.5);
    EXPECT_EQ(GlobalBonuses::Get(BonusType::MasterProfit).Value(), 0);
    // The flag set on the model's context went away with it, so the standalone context still reads
    // false.
    EXPECT_FALSE(Game::Core::BonusContext::Current().bonusesThrown);
}

// The factor is 1 minus the sum, held at 0.01 or more. A sum of 0.3 gives 0.7; a sum of 1.5 would
// give -0.5 and is raised to 0.01, so the factor never reaches zero or turns negative.
TEST_F(GlobalBonusesTest, TheDurabilityFactorNeverDropsBelowOnePercent) {
    struct Case {
        double sum, factor;
    };
    for (const Case c : {Case{0.3, 0.7}, Case{0.99, 0.01}, Case{1.5, 0.01}}) {
        Game::Booster artifact(c.sum, true);
        GlobalBonuses::AddFoldingBooster(BonusType::ArtifactDurability, artifact);
        // A tolerance is needed because values such as 1 - 0.99 are not exact in floating point.
        EXPECT_NEAR(GlobalBonuses::Get(BonusType::ArtifactDurability).Value(), c.factor, 1e-12) << c.sum;
    }
}

// A plain Bonus may join a group while it is off: it adds nothing until SetActive(true), then
// research goes from 1 to 1 + 2 = 3. Value() gives the full 2 in both states, so it does not tell
// whether the bonus counts.
TEST_F(GlobalBonusesTest, ABonusIsInactiveUntilItsSourceSwitchesItOn) {
    Game::Core::Bonuses::Bonus bonus(BonusType::Research, 2);
    EXPECT_EQ(bonus.Value(), 2);
    EXPECT_FALSE(bonus.IsActive());
    EXPECT_EQ(bonus.BonusType(), BonusType::Research);
    GlobalBonuses::AddFoldingBooster(BonusType::Research, bonus);
    EXPECT_EQ(GlobalBonuses::Get(BonusType::Research).Value(), 1);
    bonus.SetActive(true);
    EXPECT_EQ(GlobalBonuses::Get(BonusType::Research).Value(), 3);

    const Game::Core::Bonuses::Data::BonusConfig line{4, "bonus.gold", BonusType::Gold};
    Game::Core::Bonuses::ExtendedBonus master(line, 0.25);
    // Unlike a plain Bonus, an ExtendedBonus is active from the start.
    EXPECT_TRUE(master.IsActive());
    EXPECT_EQ(master.BonusType(), BonusType::Gold);
    EXPECT_EQ(master.Config().Description, "bonus.gold");
    EXPECT_EQ(master.Value(), 0.25);
}

// The collection's flag is only a starting value for bonuses added later. Code that wants the
// existing ones switched as well has to do so itself.
TEST_F(GlobalBonusesTest, ACollectionGivesNewBonusesItsFlagAndLeavesOldOnesAlone) {
    Game::Core::Bonuses::BonusCollection collection;
    ValueRecorder<bool> changes(collection.ActiveChanged());
    auto& first = collection.Add(BonusType::Gold, 0.1);
    EXPECT_FALSE(first.IsActive());
    collection.SetIsActive(true);
    collection.SetIsActive(true);
    // The event is raised on each call, even when the flag already had that value, so listeners
    // must cope with repeats.
    EXPECT_EQ(changes.values, (std::vector<bool>{true, true}));
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(collection.Add(BonusType::Research, 0.2).IsActive());
    EXPECT_EQ(collection.size(), 2u);
}

// First restores a bonus from saved timers, then runs one from start to end.
TEST_F(GlobalBonusesTest, ATemporaryBonusIsOnExactlyWhileItsTimerRuns) {
    using Pelm::Time::Timer::Data::TimerData;
    const std::int64_t now = Engine::Clock::Now().ToFileTime();
    // File times count steps of 100 nanoseconds, so a second is ten million of them.
    const std::int64_t second = 10'000'000;
    struct Case {
        TimerData saved;
        bool active;
    };
    // No timer, one that began a second ago with 60 s left, and one that ended a second ago. The
    // last must come back switched off although its saved flag says active.
    for (const Case c : {Case{{}, false}, Case{{true, now - second, now + 60 * second}, true},
                         Case{{true, now - 60 * second, now - second}, false}}) {
        Game::Core::Bonuses::TemporaryBonus bonus({c.saved});
        EXPECT_EQ(bonus.Bonus().IsActive(), c.active);
        EXPECT_EQ(bonus.Bonus().Value(), 1);
        EXPECT_EQ(bonus.GetData().TimerData.IsActive, c.active);
    }

    Game::Core::Bonuses::TemporaryBonus bonus({});
    bonus.Activate(30);
    EXPECT_TRUE(bonus.Bonus().IsActive());
    // A second activation extends the running timer instead of restarting it: 30 + 30 = 60 s, so
    // the bonus is still on at 59 and off at 60. A restart would have ended it at 30.
    bonus.Activate(30);
    Advance(59);
    ticker->OnTick();
    EXPECT_TRUE(bonus.Bonus().IsActive());
    Advance(1);
    // The test ticks by hand after moving the clock, so that the timer gets to notice that its end
    // has come.
    ticker->OnTick();
    EXPECT_FALSE(bonus.Bonus().IsActive());
}

}  // namespace
