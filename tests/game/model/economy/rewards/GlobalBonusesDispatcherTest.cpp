// The bonus dispatch: every global group reaches the values of its kind, as
// the group itself, and only once per run.
#include "game/model/economy/rewards/GlobalBonusesDispatcher.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "framework/boosters/Booster.h"
#include "framework/boosters/MultiplyBoosterGroup.h"
#include "game/model/economy/EconomyFixture.h"
#include "game/model/economy/staff/ActiveFactoryManager.h"
#include "game/model/economy/staff/FactoryManagerExperienceAccrue.h"
#include "game/model/economy/staff/SalesFactoryMerchant.h"
#include "game/model/state/OfflineEarnings.h"
#include "game/model/state/bonuses/BonusContext.h"
#include "game/model/state/bonuses/GlobalBonuses.h"
#include "game/model/progression/artifacts/ArtifactStateCollection.h"
#include "game/model/progression/rareores/RareOreStateCollection.h"

namespace {

using Game::BonusType;
using Game::Core::GlobalBonuses;
using Game::Core::Distributors::BonusTargets;
using Game::Core::Distributors::GlobalBonusesDispatcher;
using Game::Core::World::Artifacts::ArtifactStateCollection;
using Game::Core::World::RareOres::RareOreStateCollection;

// Wires the global bonus groups into a small economy and checks which values move when a bonus is
// added to a group. Targets gathers pointers to the booster groups that receive bonuses, and
// Values reads the resulting numbers under fixed names, so a test can take a snapshot, dispatch,
// add a bonus and compare. Some targets belong to the fixture and others are reached through
// static calls, so bonuses are removed again or confined to a bonus context of their own. The
// fixture objects must outlive the wiring that points into them.
class GlobalBonusesDispatcherTest : public IsleTest::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // Two products selling at 2 and 3, each factory making 10 a batch at power 1.
        IsleTest::EconomyData data;
        data.Factories = {Working(1, 1), Working(2, 1)};
        Build({Product({.id = 1, .count = 10, .sell = 2}), Product({.id = 2, .count = 10, .sell = 3})}, data);
        rareOres = std::make_unique<RareOreStateCollection>(Game::Data::RareOreStateCollectionData{});
        // The artifacts are built over the rare ores, so the rare ores have to exist first.
        artifacts =
            std::make_unique<ArtifactStateCollection>(Game::Data::ArtifactStateCollectionData{}, *rareOres);
        offlineEarnings = std::make_unique<Game::OfflineEarnings>(Game::Data::OfflineEarningsData{});
    }
    // Releases in the reverse order of SetUp: artifacts go before the rare ores they were built
    // over, and the economy goes before the base fixture is torn down.
    void TearDown() override {
        offlineEarnings.reset();
        artifacts.reset();
        rareOres.reset();
        economy.reset();
        EconomyTest::TearDown();
    }

    // Builds a fresh list of pointers on each call, starting from the shared targets and adding
    // those that belong to this fixture's objects. It copies no group, so the list is valid only
    // while those objects live.
    BonusTargets Targets() {
        BonusTargets targets = BonusTargets::Shared();
        for (Game::WarehouseProduct& stock : *economy->warehouse)
            targets.SellPrices.push_back(&stock.Product().SellPrice().BoosterGroup());
        targets.ResearchSpeed = &researchSpeed;
        targets.ProductKnowledge = {&knowledge1, &knowledge2};
        targets.Prestige = &prestige;
        // Without this step the quality target is not filled in here, which the dispatch accepts
        // as a missing target.
        if (!targetsWithoutQuality_)
            targets.ArtifactQuality = &artifacts->RareOreCraftingStateCollection().ArtifactQuality();
        targets.ArtifactTwoBonusChance = &artifacts->TwoBonusChance().BoosterGroup();
        for (auto& [id, factory] : economy->factories)
            targets.ProductionVolumes.push_back(
                &factory->Production().ProductionCycle().ProductionVolume().BoosterGroup());
        targets.OfflineEarningsTime = &offlineEarnings->TempBonusTime();
        return targets;
    }

    // Every value the dispatch reaches, by name.
    std::vector<std::pair<std::string, double>> Values() {
        // The order is fixed because tests compare two snapshots index by index. Names must stay
        // unique, since ValueOf returns the first match. Volumes are cast so that every entry fits
        // the list of doubles.
        return {
            {"sell price 1", economy->Product(1).SellPrice().Value()},
            {"sell price 2", economy->Product(2).SellPrice().Value()},
            {"research speed", researchSpeed.Value()},
            {"merchant experience", Game::SalesFactoryMerchant::ExperienceBonus().Value()},
            {"knowledge 1", knowledge1.Value()},
            {"knowledge 2", knowledge2.Value()},
            {"prestige", prestige.Value()},
            {"master experience", Game::FactoryManagerExperienceAccrue::ExperienceBonus().Value()},
            {"artifact quality", artifacts->RareOreCraftingStateCollection().ArtifactQuality().Value()},
            {"rare-ore drop chance", RareOreStateCollection::DroppingChance().Value()},
            {"second artifact bonus", artifacts->TwoBonusChance().Value()},
            {"artifact durability", ArtifactStateCollection::DurabilityBonus().Value()},
            {"merchant profit", Game::SalesFactoryMerchant::PriceBonus().Value()},
            {"master profit", Game::ActiveFactoryManager::ProfitBonus().Value()},
            {"volume 1", static_cast<double>(
                             economy->Factory(1).Production().ProductionCycle().ProductionVolume().Value())},
            {"volume 2", static_cast<double>(
                             economy->Factory(2).Production().ProductionCycle().ProductionVolume().Value())},
            {"offline time", offlineEarnings->TempBonusTime().Value()},
        };
    }
    // Reads all values anew on each call, so the result reflects the bonuses in place at that
    // moment. An unknown name is recorded as a failure and gives 0, and the test goes on.
    double ValueOf(const std::string& name) {
        for (const auto& [n, v] : Values())
            if (n == name) return v;
        ADD_FAILURE() << "no value " << name;
        return 0;
    }

    // Bare groups serve as targets here, with no research or prestige model behind them. There are
    // two knowledge groups so that one bonus kind can be seen reaching several targets.
    Game::MultiplyBoosterGroup researchSpeed, knowledge1, knowledge2, prestige;
    // Read by Targets on each call, so a test must set it before gathering the targets.
    bool targetsWithoutQuality_ = false;
    std::unique_ptr<RareOreStateCollection> rareOres;
    std::unique_ptr<ArtifactStateCollection> artifacts;
    std::unique_ptr<Game::OfflineEarnings> offlineEarnings;
};

TEST_F(GlobalBonusesDispatcherTest, TheDispatchAloneChangesNoValueButTheSecondArtifactBonus) {
    auto expected = Values();
    // Its group counts 1 with nothing in it and joins a sum seeded with 1: 0.2 x (1 + 1).
    for (auto& [name, value] : expected)
        if (name == "second artifact bonus") value = 0.4;
    ASSERT_TRUE(GlobalBonusesDispatcher::Distribute(Targets()));
    // Compares names and numbers exactly, so a value moved by the wiring alone fails here, as does
    // a changed order.
    EXPECT_EQ(Values(), expected);
}

// Takes one bonus kind at a time: reads the values, adds 0.5, checks the targets and everything
// else, then removes the bonus and checks that the targets return to where they were.
TEST_F(GlobalBonusesDispatcherTest, ABonusAddedAfterTheDispatchReachesEveryTargetOfItsKind) {
    ASSERT_TRUE(GlobalBonusesDispatcher::Distribute(Targets()));
    struct Case {
        BonusType type;
        std::vector<std::string> targets;
        std::function<double(double before)> expected;  // with 0.5 added to the summed part
    };
    // The helpers capture their number by value, because the returned function is called long
    // after the helper has returned.
    const auto times = [](double factor) { return [factor](double v) { return v * factor; }; };
    const auto plus = [](double extra) { return [extra](double v) { return v + extra; }; };
    // Multiplied targets scale with their base, so sell prices 2 and 3 become 3 and 4.5. Targets
    // that are themselves a sum starting at 1 gain the plain 0.5, as master profit does going from
    // 1 to 1.5. The second artifact bonus goes from 0.4 to 0.5.
    const Case cases[] = {
        {BonusType::Gold, {"sell price 1", "sell price 2"}, times(1.5)},
        {BonusType::Research, {"research speed"}, times(1.5)},
        {BonusType::MerchantExperience, {"merchant experience"}, plus(0.5)},
        {BonusType::ProductKnowledge, {"knowledge 1", "knowledge 2"}, times(1.5)},
        {BonusType::Prestige, {"prestige"}, times(1.5)},
        {BonusType::MasterExperience, {"master experience"}, plus(0.5)},
        {BonusType::ArtifactQuality, {"artifact quality"}, plus(0.5)},
        {BonusType::RareOreDropChance, {"rare-ore drop chance"}, plus(0.5)},
        {BonusType::ArtifactTwoBonusChance, {"second artifact bonus"}, plus(0.2 * 0.5)},  // 0.2 x (1 + 1.5)
        {BonusType::ArtifactDurability, {"artifact durability"}, times(0.5)},             // 1 - 0.5
        {BonusType::MerchantProfit, {"merchant profit"}, times(1.5)},
        {BonusType::MasterProfit, {"master profit"}, plus(0.5)},
        {BonusType::ProductionVolume, {"volume 1", "volume 2"}, times(1.5)},
        {BonusType::OfflineEarningsTime, {"offline time"}, plus(0.5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        std::vector<double> before;
        for (const auto& name : c.targets) before.push_back(ValueOf(name));
        // A full snapshot taken before the bonus, used to show that values outside this case stay
        // put.
        const auto others = Values();
        Game::Booster bonus(0.5, true);
        GlobalBonuses::AddFoldingBooster(c.type, bonus);
        for (std::size_t i = 0; i < c.targets.size(); ++i) {
            SCOPED_TRACE(c.targets[i]);
            EXPECT_DOUBLE_EQ(ValueOf(c.targets[i]), c.expected(before[i]));
        }
        // Nothing of another kind moved.
        const auto now = Values();
        // Both snapshots list the values in the same order, so the same index means the same
        // value.
        for (std::size_t i = 0; i < now.size(); ++i) {
            bool isTarget = false;
            for (const auto& name : c.targets) isTarget = isTarget || name == now[i].first;
            if (!isTarget) {
                EXPECT_DOUBLE_EQ(now[i].second, others[i].second) << now[i].first;
            }
        }
        // Removed before the booster leaves the loop body, and so that the next case starts from
        // unchanged values.
        GlobalBonuses::RemoveFoldingBooster(c.type, bonus);
        for (std::size_t i = 0; i < c.targets.size(); ++i) EXPECT_DOUBLE_EQ(ValueOf(c.targets[i]), before[i]);
    }
}

TEST_F(GlobalBonusesDispatcherTest, TheDispatchRunsOncePerRun) {
    ASSERT_TRUE(GlobalBonusesDispatcher::Distribute(Targets()));
    // Capture starts after the first dispatch, so the warning found can only come from the refused
    // second one.
    Engine::LogCapture log;
    EXPECT_FALSE(GlobalBonusesDispatcher::Distribute(Targets()));
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "distributed already"));
    EXPECT_TRUE(GlobalBonusesDispatcher::IsDistributed());

    // Wired once: a bonus counts once, not twice.
    Game::Booster bonus(0.5, true);
    GlobalBonuses::AddFoldingBooster(BonusType::Gold, bonus);
    // One wiring gives 2 x 1.5 = 3; a second would make it 2 x 2 = 4.
    EXPECT_DOUBLE_EQ(economy->Product(1).SellPrice().Value(), 2 * 1.5);
    GlobalBonuses::RemoveFoldingBooster(BonusType::Gold, bonus);
}

// Two targets are set to null, which gives one warning each, while the dispatch still returns
// true.
TEST_F(GlobalBonusesDispatcherTest, AMissingTargetIsReportedAndTheRestIsWired) {
    BonusTargets targets = Targets();
    targets.Prestige = nullptr;
    targets.ArtifactQuality = nullptr;
    Engine::LogCapture log;
    ASSERT_TRUE(GlobalBonusesDispatcher::Distribute(targets));
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 2u);

    Game::Booster bonus(1, true);
    GlobalBonuses::AddFoldingBooster(BonusType::OfflineEarningsTime, bonus);
    // The offline time rises from 0 to 1, showing that a group unrelated to the missing targets
    // was still wired.
    EXPECT_DOUBLE_EQ(offlineEarnings->TempBonusTime().Value(), 1);
    GlobalBonuses::RemoveFoldingBooster(BonusType::OfflineEarningsTime, bonus);
}

TEST_F(GlobalBonusesDispatcherTest, AModelsGroupsLeaveTheTargetsWhenItGoesAndTheNextModelStartsClean) {
    const auto before = Values();
    // Declared outside the inner scope so that it outlives the bonus context it is added to, and
    // can be added again afterwards.
    Game::Booster bonus(0.5, true);
    {
        // A model's own bonus groups, wired into targets that outlive it.
        Game::Core::BonusContext model;
        targetsWithoutQuality_ = true;  // the crafting quality is a value group: it goes with its model
        ASSERT_TRUE(GlobalBonusesDispatcher::Distribute(Targets()));
        GlobalBonuses::AddFoldingBooster(BonusType::Gold, bonus);
        EXPECT_DOUBLE_EQ(economy->Product(1).SellPrice().Value(), 2 * 1.5);
    }
    // The flag belongs to the context that was distributed, so it reads false once that context
    // has ended.
    EXPECT_FALSE(GlobalBonusesDispatcher::IsDistributed());
    auto now = Values();
    // The bonus was never removed by hand, yet every value returns to its level before the
    // dispatch. That includes the second artifact bonus, whose empty group alone had raised it
    // from 0.2 to 0.4.
    for (std::size_t i = 0; i < now.size(); ++i) EXPECT_DOUBLE_EQ(now[i].second, before[i].second) << now[i].first;

    // Wired again, once.
    ASSERT_TRUE(GlobalBonusesDispatcher::Distribute(Targets()));
    EXPECT_FALSE(GlobalBonusesDispatcher::Distribute(Targets()));
    GlobalBonuses::AddFoldingBooster(BonusType::Gold, bonus);
    GlobalBonuses::AddFoldingBooster(BonusType::MasterProfit, bonus);
    // A bonus left over from the ended context would add another 0.5 and give 4 instead of 3.
    EXPECT_DOUBLE_EQ(economy->Product(1).SellPrice().Value(), 2 * 1.5);
    EXPECT_DOUBLE_EQ(Game::ActiveFactoryManager::ProfitBonus().Value(), 1.5);
}

}  // namespace
