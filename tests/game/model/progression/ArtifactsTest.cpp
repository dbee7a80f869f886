// Artifacts: equipping and the bonuses in the global groups, the drain and
// the breaking order, destruction inside its own raise, the sorted list,
// tolerant loading, sets and the restoration of durability.
#include <gtest/gtest.h>

#include "framework/update/GlobalUpdate.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/data/Record.h"
#include "engine/scene/GameObject.h"
#include "framework/boosters/Booster.h"
#include "framework/common/UniqueIdGenerator.h"
#include "framework/time/TimeFixture.h"
#include "game/model/saving/SavingGame.h"
#include "game/model/state/bonuses/GlobalBonuses.h"
#include "game/model/progression/artifacts/ArtifactSetState.h"
#include "game/model/progression/artifacts/ArtifactStateCollection.h"
#include "game/model/progression/artifacts/DurabilityRestoration.h"
#include "game/model/progression/rareores/RareOreStateCollection.h"

namespace {

using Game::BonusType;
using Game::Core::GlobalBonuses;
using namespace Game::Core::World;
using namespace Game::Core::World::Artifacts;

constexpr int kGold = 1;      // bonus Id: gold, 0.05 per rarity step
constexpr int kResearch = 2;  // bonus Id: research, 0.04 per rarity step

// Every weapon group in the plain ArtifactTest cases is built on this config, so the test numbers
// depend on it: two kinds, both covering Common to Mythical, and three places before any bonus
// place is added.
std::shared_ptr<const Data::ArtifactGroupConfig> Group() {
    auto group = std::make_shared<Data::ArtifactGroupConfig>();
    group->Id = 1;
    group->ArtifactType = ArtifactType::Weapon;
    // Three is the limit the capacity tracker reports, not a cap on the content: a save with five
    // artifacts loads whole, and Add takes a fourth.
    group->Capacity = 3;
    for (int id : {1, 2}) {
        Data::ArtifactConfig kind;
        kind.Id = id;
        kind.ArtifactType = ArtifactType::Weapon;
        kind.RareStart = RareType::Common;
        kind.RareEnd = RareType::Mythical;
        kind.CanBeCrafted = true;
        kind.CanBeDestroyed = id == 1;  // kind 2 cannot be destroyed
        group->Artifacts.push_back(kind);
    }
    return group;
}

// The Ids here are what Saved() puts into its bonus list. An Id missing from the table, or one
// whose row has the Null type such as 9, resolves to DefaultBonus with Id 0, which the tolerant
// loading test relies on.
std::shared_ptr<const Data::ArtifactBonusesConfig> Bonuses() {
    auto bonuses = std::make_shared<Data::ArtifactBonusesConfig>();
    bonuses->DefaultBonus = {0, "none", BonusType::Null, 0};
    bonuses->Bonuses = {{kGold, "gold", BonusType::Gold, 0.05}, {kResearch, "research", BonusType::Research, 0.04},
                        {9, "nothing", BonusType::Null, 1}};
    return bonuses;
}

// The second value of a row is the maximum durability, so Common holds 100, Rare 300 and Mythical
// 600. RareType::Null has no row and ends up with a maximum of 0.
std::shared_ptr<const Data::ChanceOfRarityConfig> Rarities() {
    auto rarities = std::make_shared<Data::ChanceOfRarityConfig>();
    for (int r = 1; r <= 6; ++r)
        rarities->Rarities.push_back({static_cast<RareType>(r), 100 * r, 10, "", ""});
    return rarities;
}

// The defaults describe an intact, repairable Common weapon of kind 1 with the gold bonus, so a
// test names only what it changes. The type is fixed to Weapon; a record meant for another group
// must have ArtifactType overwritten afterwards.
Game::Data::ArtifactStateData Saved(int id, RareType rare = RareType::Common, double durability = 100,
                                    std::vector<int> bonuses = {kGold}, bool repairable = true, int kind = 1) {
    return {id, kind, static_cast<int>(ArtifactType::Weapon), static_cast<int>(rare), repairable, {durability},
            std::move(bonuses)};
}

// Three ores of the given stock, as restoring spends them.
std::unique_ptr<RareOres::RareOreStateCollection> Ores(int stock) {
    // The capacity of 1000 must hold the largest stock a test asks of Ores(), which is 1000 as
    // well.
    auto ore = [](int id) {
        auto config = std::make_shared<RareOres::Data::RareOreConfig>();
        config->Id = id;
        config->StorageCapacity = 1000;
        return std::shared_ptr<const RareOres::Data::RareOreConfig>(config);
    };
    // The stock records and the configs are matched by Id, so both lists name the same three ores.
    return std::make_unique<RareOres::RareOreStateCollection>(
        Game::Data::RareOreStateCollectionData{{}, {{1, stock}, {2, stock}, {3, stock}}},
        std::vector<std::shared_ptr<const RareOres::Data::RareOreConfig>>{ore(1), ore(2), ore(3)});
}

class ArtifactTest : public IsleTest::TimeTest {
protected:
    void SetUp() override {
        TimeTest::SetUp();
        // A fixed seed makes the random draws repeat from run to run, which keeps the tests that
        // compare frequencies with a tolerance from failing now and then.
        Engine::Random::InitState(11);
    }
    // Builds one weapon group without the collection around it. An activeId of 0 means nothing is
    // equipped. Ids already in takenIds are dropped on load, so a test that builds several groups
    // with the same Ids has to clear the set in between.
    std::unique_ptr<ArtifactStateGroup> MakeGroup(std::vector<Game::Data::ArtifactStateData> artifacts,
                                                  int activeId = 0) {
        Game::Data::ArtifactStateGroupData data{1, 2, activeId, 0, std::move(artifacts)};
        // The drain passed here belongs to the class, not to the group: whatever a test adds to
        // its booster group also works on later groups until it is removed.
        return std::make_unique<ArtifactStateGroup>(data, Group(), Bonuses(), Rarities(),
                                                    ArtifactStateCollection::DurabilityBonus(), takenIds);
    }
    // The bonus groups are global, so tests note this value first and compare against that base
    // instead of against a fixed number.
    static double Gold() { return GlobalBonuses::Get(BonusType::Gold).Value(); }
    void Tick(float seconds) { ticker->OnTimeTick(seconds); }

    // Collects the Ids in use across the groups built with it; it is what makes the second
    // artifact with the same Id recognisable.
    std::set<int> takenIds;
};

TEST_F(ArtifactTest, OnlyTheEquippedUnbrokenArtifactCountsAndAMythicalOneGivesSixSteps) {
    const double base = Gold();
    // None of the three is equipped, so the total must not move yet. Artifact 3 is Rare with
    // durability 0, which means it is loaded broken.
    auto group = MakeGroup({Saved(1, RareType::Mythical), Saved(2, RareType::Common), Saved(3, RareType::Rare, 0)});
    EXPECT_DOUBLE_EQ(Gold(), base);

    group->SetActiveArtifact(*group->GetItem(1));
    EXPECT_NEAR(Gold(), base + 0.3, 1e-12);  // 0.05 x 6
    // Equipping another: the first one's bonus leaves, the new one's enters.
    group->SetActiveArtifact(*group->GetItem(2));
    EXPECT_NEAR(Gold(), base + 0.05, 1e-12);
    // A broken one is equipped without its bonuses; restoring brings them.
    group->SetActiveArtifact(*group->GetItem(3));
    EXPECT_DOUBLE_EQ(Gold(), base);
    // Leaving 0 ends the broken state while the artifact is equipped, so its bonus enters now:
    // Rare is step 3, 0.05 x 3 = 0.15.
    group->GetItem(3)->Durability().Restore(50);
    EXPECT_NEAR(Gold(), base + 0.15, 1e-12);
    // The old ones no longer touch the groups.
    group->GetItem(1)->Durability().SetValue(0);
    // Going to 0 and back makes artifact 1 break and recover while unequipped. If it still
    // reacted, its 0.3 would show up on top of the 0.15.
    group->GetItem(1)->Durability().SetValue(10);
    EXPECT_NEAR(Gold(), base + 0.15, 1e-12);

    group.reset();  // the model goes: its bonuses leave the global groups
    EXPECT_DOUBLE_EQ(Gold(), base);
}

TEST_F(ArtifactTest, TheDrainRunsOnlyOnTheEquippedOneAndABonusCanSlowIt) {
    // What the bonus dispatch does once the model is built.
    auto& drain = ArtifactStateCollection::DurabilityBonus();
    // Has to be taken out again at the end of the test, because the drain is shared with the
    // groups of other tests.
    drain.BoosterGroup().Add(GlobalBonuses::Get(BonusType::ArtifactDurability));
    struct Case {
        double reduction;  // the ArtifactDurability bonuses
        double seconds;    // until 100 durability is gone
    };
    for (const Case c : {Case{0, 100}, Case{0.5, 200}, Case{0.75, 400}}) {
        SCOPED_TRACE(c.reduction);
        // The booster is a local that the global group refers to by this object, so it is removed
        // again before the loop body ends.
        Game::Booster bonus(c.reduction, true);
        GlobalBonuses::AddFoldingBooster(BonusType::ArtifactDurability, bonus);
        // Each round reuses Ids 1 and 2; with the old entries left in the set both artifacts would
        // be dropped as duplicates.
        takenIds.clear();
        auto group = MakeGroup({Saved(1), Saved(2)}, 1);
        // The added 0.5 rounds to the nearest whole tick. With a reduction of 0.5 the drain is 0.5
        // a second, or 0.25 a tick, so 100 durability lasts 400 ticks, which are the 200 seconds
        // of the case.
        const int ticks = static_cast<int>(c.seconds / 0.5 + 0.5);
        for (int i = 0; i < ticks - 1; ++i) Tick(0.5f);
        // One tick before the end something is still left, for example 0.5 without a reduction;
        // the next tick must use up exactly that.
        EXPECT_FALSE(group->GetItem(1)->IsBroken());
        Tick(0.5f);
        EXPECT_TRUE(group->GetItem(1)->IsBroken());
        // The unequipped neighbour went through the same ticks and lost nothing.
        EXPECT_DOUBLE_EQ(group->GetItem(2)->Durability().Value(), 100);
        GlobalBonuses::RemoveFoldingBooster(BonusType::ArtifactDurability, bonus);
    }
    // The reduction stops at 0.99: the drain never falls below 0.01 a second.
    Game::Booster huge(5, true);
    GlobalBonuses::AddFoldingBooster(BonusType::ArtifactDurability, huge);
    // A reduction of 5 counts as 0.99, so of the basic 1 a second 0.01 remains. Without this limit
    // the drain would turn negative and repair the artifact.
    EXPECT_NEAR(drain.Value(), 0.01, 1e-12);
    GlobalBonuses::RemoveFoldingBooster(BonusType::ArtifactDurability, huge);
    // Undoes the wiring from the start of the test, so that later tests see the plain drain of 1 a
    // second again.
    drain.BoosterGroup().Remove(GlobalBonuses::Get(BonusType::ArtifactDurability));
}

TEST_F(ArtifactTest, BreakingRaisesZeroThenTheOwnHandlerThenTheEquippedOnesAndDestroysWhatCannotBeRepaired) {
    struct Case {
        bool repairable;
        int kind;  // 1 destroyable, 2 not
        bool destroyed;
    };
    // Breaking destroys only when the artifact is unrepairable and its kind allows destruction.
    // The third case is unrepairable too, but kind 2 keeps it in the group as a broken artifact.
    for (const Case c : {Case{true, 1, false}, Case{false, 1, true}, Case{false, 2, false}}) {
        SCOPED_TRACE(testing::Message() << c.repairable << " " << c.kind);
        takenIds.clear();
        // Taken before the group exists, because building it with artifact 1 equipped already adds
        // the gold bonus.
        const double base = Gold();
        auto group = MakeGroup({Saved(1, RareType::Rare, 1, {kGold}, c.repairable, c.kind)}, 1);
        // In the destroyed case this reference is valid only until FreeRetired(); after that call
        // the test must not touch it.
        ArtifactState& artifact = *group->GetItem(1);
        std::vector<std::string> events;
        // The durability event is recorded as zero or above zero only, since the test is about the
        // order of the raises and not about exact values.
        auto onValue = artifact.Durability().ValueChanged().Subscribe([&](double v) {
            events.push_back(v == 0 ? "value 0" : "value >0");
        });
        auto onBroken = artifact.BrokenStateChanged().Subscribe([&](ArtifactState& a, bool broken) {
            // The artifact's own handler came first: its bonuses are already off.
            events.push_back(std::string(broken ? "broken" : "repaired") +
                             (a.Bonuses().IsActive() ? " active" : " inactive"));
        });
        // Hears a change of the equipped artifact and gets null when nothing is equipped any more,
        // which happens here only through the destruction.
        auto onActive = group->ActiveArtifactChanged().Subscribe(
            [&](ArtifactStateGroup&, ArtifactState* a) { events.push_back(a ? "equipped" : "none equipped"); });
        auto onRemoved = group->Removed().Subscribe([&](ArtifactState&) { events.push_back("removed"); });

        // Starts from durability 1, so this tick leaves 0.5 and gives the single "value >0". The
        // next one would take 0.6, but the value stops at 0, which the recorded "value 0" depends
        // on.
        Tick(0.5f);
        Tick(0.6f);  // reaches 0
        // Broken or destroyed, the artifact's gold bonus must be gone in all three cases.
        EXPECT_DOUBLE_EQ(Gold(), base);
        if (c.destroyed) {
            // Gone from the group at once, the drain stopped; freed after the raise (the sanitizer watches).
            EXPECT_EQ(group->GetItem(1), nullptr);
            EXPECT_EQ(group->ActiveArtifact().Value(), nullptr);
            EXPECT_EQ(group->CapacityTracker().Value(), 0);
            // The artifact hears its durability first; destroyed inside that raise, the raises
            // go on to the later handlers of both events.
            EXPECT_EQ(events, (std::vector<std::string>{"value >0", "removed", "none equipped", "broken inactive",
                                                        "value 0"}));
            // Releases the artifact that was only set aside when it was destroyed. Freeing it
            // earlier would pull the object away from under the event that was still being raised
            // on it.
            group->FreeRetired();
            Tick(0.5f);
            // The tick after the release raises nothing more, so the destroyed artifact is no
            // longer drained.
            EXPECT_EQ(events.size(), 5u);
        } else {
            Tick(0.5f);  // later ticks raise 0 and nothing else
            // The broken artifact stays the same object at the same address; only its state has
            // changed.
            EXPECT_EQ(group->GetItem(1), &artifact);
            EXPECT_TRUE(artifact.IsBroken());
            EXPECT_EQ(events,
                      (std::vector<std::string>{"value >0", "broken inactive", "value 0", "value 0"}));
        }
    }
}

TEST_F(ArtifactTest, DestroyingTheEquippedOneLeavesNothingEquippedAndAsksForASave) {
    // The saver is what records the request for a save, so it must exist before anything is
    // destroyed. GlobalUpdate goes onto the object first because SavingGame is run through it.
    Engine::GameObject* saving = Engine::GameObject::Create("Saver");
    saving->AddComponent<Pelm::MonoCache::GlobalUpdate>();
    auto* saver = saving->AddComponent<Game::Core::Saving::SavingGame>();
    const double base = Gold();
    auto group = MakeGroup({Saved(1), Saved(2, RareType::Common, 100, {kGold}, true, 2)}, 1);
    // Loading a group with an equipped artifact does not count as a change; otherwise the later
    // check for a requested save would prove nothing.
    ASSERT_FALSE(saver->IsSavingRequired());
    group->GetItem(2)->Destroy();  // a kind that cannot be destroyed
    EXPECT_NE(group->GetItem(2), nullptr);
    EXPECT_FALSE(saver->IsSavingRequired());

    group->GetItem(1)->Destroy();
    EXPECT_EQ(group->GetItem(1), nullptr);
    EXPECT_EQ(group->ActiveArtifact().Value(), nullptr);
    // Destroying the equipped artifact also takes its bonus out of the global group, as
    // unequipping does.
    EXPECT_DOUBLE_EQ(Gold(), base);
    EXPECT_TRUE(saver->IsSavingRequired());
    group->FreeRetired();
    // 0 is the saved form of "nothing equipped"; keeping the old Id would point at an artifact
    // that no longer exists.
    EXPECT_EQ(group->GetStateData().ActiveArtifactId, 0);
}

TEST_F(ArtifactTest, TheSortedListPutsTheRarestFirstAndKeepsTheOrderOfEquals) {
    // Artifacts 1 and 3 are both Rare and stand on either side of the Mythical one, so the result
    // shows both the sorting by rarity and the stable order, with 1 before 3.
    auto group = MakeGroup({Saved(1, RareType::Rare), Saved(2, RareType::Mythical), Saved(3, RareType::Rare),
                            Saved(4, RareType::Common)});
    std::vector<int> ids;
    for (const ArtifactState* artifact : group->GetSortedArtifacts()) ids.push_back(artifact->Id());
    EXPECT_EQ(ids, (std::vector<int>{2, 1, 3, 4}));
}

TEST_F(ArtifactTest, ASaveLoadsTolerantly) {
    // Must be in place before the group is built, because the dropped duplicate is reported during
    // loading.
    Engine::LogCapture log;
    auto group = MakeGroup({
                               Saved(1, RareType::Common, 100, {kGold}, true, 7),   // no such kind: the first one
                               Saved(2, RareType::Null, 5),                         // no rarity row: maximum 0
                               Saved(3, RareType::Rare, 250, {42, 9, kResearch}),   // unknown and Null bonus: default
                               Saved(4, RareType::Rare, 1e6),                       // above the maximum: stays
                               Saved(5, RareType::Epic, 0, {kGold}, false),         // 0 and unrepairable: broken, kept
                               Saved(1, RareType::Mythical),                        // a second Id 1: dropped
                           },
                           77);  // no such artifact: nothing equipped
    // Six records go in and one is dropped for its Id. The other odd records are repaired or taken
    // as they are, so a damaged field does not cost the player an artifact.
    EXPECT_EQ(group->Count(), 5u);
    EXPECT_EQ(group->GetItem(1)->Config().Id, 1);
    // The first record with Id 1 was Common and the second Mythical, so the rarity tells which of
    // them was kept.
    EXPECT_EQ(group->GetItem(1)->RareType(), RareType::Common);
    EXPECT_DOUBLE_EQ(group->GetItem(2)->Durability().MaximumValue(), 0);
    // The unknown bonuses are replaced and not removed, so the count stays 3 and the valid
    // research bonus keeps its place at index 2.
    ASSERT_EQ(group->GetItem(3)->Bonuses().Count(), 3);
    EXPECT_EQ(group->GetItem(3)->Bonuses().GetBonusByIndex(0)->BonusData().Id, 0);
    EXPECT_EQ(group->GetItem(3)->Bonuses().GetBonusByIndex(1)->BonusData().Id, 0);
    // An index past the last bonus gives null and not the default bonus.
    EXPECT_EQ(group->GetItem(3)->Bonuses().GetBonusByIndex(3), nullptr);
    EXPECT_DOUBLE_EQ(group->GetItem(4)->Durability().Value(), 1e6);
    // Being loaded at 0 is not the same as breaking: this artifact is unrepairable and of a
    // destroyable kind, yet it is kept, because destruction follows only from the change to
    // broken.
    EXPECT_TRUE(group->GetItem(5)->IsBroken());
    EXPECT_FALSE(group->GetItem(5)->Bonuses().IsActive());
    EXPECT_EQ(group->ActiveArtifact().Value(), nullptr);
    // Five artifacts stand against a capacity of 3; loading does not cut the content down to the
    // places.
    EXPECT_EQ(group->CapacityTracker().Value(), 5);
    EXPECT_TRUE(log.Contains("Id 1"));
}

TEST_F(ArtifactTest, AddingRefusesAnotherKindAndAPlaceRaisesTheMaximum) {
    auto group = MakeGroup({Saved(1), Saved(2), Saved(3)});
    EXPECT_TRUE(group->CapacityTracker().IsFull());
    // The config passed with it is still a weapon kind; it is the type in the record that makes
    // the group refuse the artifact.
    Game::Data::ArtifactStateData ring = Saved(8);
    ring.ArtifactType = static_cast<int>(ArtifactType::Ring);
    EXPECT_EQ(group->Add(std::make_unique<ArtifactState>(ring, group->Config().Artifacts[0], 100)), nullptr);
    EXPECT_EQ(group->Count(), 3u);
    int added = 0;
    auto watch = group->Added().Subscribe([&](ArtifactState&) { ++added; });
    // The group is already full, and Add still accepts the artifact: the limit is not checked here
    // but by the crafting, where TryCraft refuses a full group. The group takes ownership.
    ASSERT_NE(group->Add(std::make_unique<ArtifactState>(Saved(9), group->Config().Artifacts[0], 100)), nullptr);
    EXPECT_EQ(added, 1);
    EXPECT_EQ(group->CapacityTracker().Value(), 4);
    group->AddPlace();
    // One added place lifts the maximum from 3 to 4. It is saved as a count of bonus places, so
    // the configured capacity stays separate from what was gained.
    EXPECT_EQ(group->CapacityTracker().MaxValue(), 4);
    EXPECT_EQ(group->GetStateData().BonusPlacesCount, 1);
}

// The restoration's cycles: whole cycles of 600 missing, at most the step, none when unrepairable.
TEST_F(ArtifactTest, RestorationOffersWholeCyclesUpToTheStepAndRecomputesAfterEachRestore) {
    const auto owned = Ores(100);
    RareOres::RareOreStateCollection& ores = *owned;
    auto rarities = std::make_shared<Data::ChanceOfRarityConfig>();
    // A single row with a maximum of 3000 replaces the usual rarities, because the common maximum
    // of 100 would never leave a whole cycle of 600 missing.
    rarities->Rarities = {{RareType::Common, 3000, 1, "", ""}};
    Game::Data::ArtifactStateGroupData data{1, 2, 0, 0, {Saved(1, RareType::Common, 0), Saved(2, RareType::Common, 0, {kGold}, false)}};
    ArtifactStateGroup group(data, Group(), Bonuses(), rarities, ArtifactStateCollection::DurabilityBonus(), takenIds);
    ArtifactState& artifact = *group.GetItem(1);
    DurabilityRestoration restoration(ores);

    struct Case {
        double durability;  // of 3000
        int step;
        int cycles;
    };
    restoration.SetArtifact(&artifact);
    // The cycles are the missing durability divided by 600, rounded down and limited by the step.
    // At 1500 of 3000 that is 2.5, so 2, and with step 1 only 1. At 500 it is 4, limited to 3. At
    // 2900 only 100 is missing, so 0, while 2400 is exactly one cycle.
    for (const Case c : {Case{1500, 5, 2}, Case{1500, 1, 1}, Case{500, 3, 3}, Case{2900, 3, 0}, Case{2400, 3, 1}}) {
        SCOPED_TRACE(testing::Message() << c.durability << " " << c.step);
        artifact.Durability().SetValue(c.durability);
        restoration.SetStep(c.step);
        EXPECT_EQ(restoration.Cycles(), c.cycles);
        // The cost applies to each of the three ores and not to their sum: three cycles take 15 of
        // every ore.
        EXPECT_EQ(restoration.OreCost(), 5 * c.cycles);
    }

    // Missing 2500 at step 3: three cycles; after them 700 is missing: one cycle, never an overfill.
    artifact.Durability().SetValue(500);
    restoration.SetStep(3);
    ASSERT_TRUE(restoration.Restore());
    // Three cycles of 600 on top of 500 make 2300.
    EXPECT_DOUBLE_EQ(artifact.Durability().Value(), 2300);
    // The stock fell from 100 by 3 x 5.
    EXPECT_EQ(ores.GetItem(1)->Storage().Value(), 85);
    EXPECT_EQ(restoration.Cycles(), 1);
    ASSERT_TRUE(restoration.Restore());
    EXPECT_DOUBLE_EQ(artifact.Durability().Value(), 2900);
    EXPECT_EQ(restoration.Cycles(), 0);
    // With only 100 missing there is no whole cycle, so the restore reports failure instead of
    // succeeding with nothing done.
    EXPECT_FALSE(restoration.Restore());

    // Short of one ore: nothing is spent.
    artifact.Durability().SetValue(0);
    // Leaves 4 of ore 3, while three cycles need 15 of each. Ore 1 has plenty, so its unchanged 80
    // shows that all the ores are checked before the first one is spent.
    ASSERT_TRUE(ores.GetItem(3)->Storage().TrySpend(ores.GetItem(3)->Storage().Value() - 4));
    EXPECT_FALSE(restoration.Restore());
    EXPECT_EQ(ores.GetItem(1)->Storage().Value(), 80);
    EXPECT_DOUBLE_EQ(artifact.Durability().Value(), 0);

    // An unrepairable artifact is offered nothing.
    restoration.SetArtifact(group.GetItem(2));
    // Artifact 2 is at 0 of 3000, which would be worth three cycles at this step; the 0 comes
    // solely from its being unrepairable.
    EXPECT_EQ(restoration.Cycles(), 0);
}

// What a restore leaves missing, and the offer following the wear with the step unchanged.
TEST_F(ArtifactTest, ARestoreLeavesTheRemainderMissingAndTheOfferFollowsTheDurability) {
    // The stock covers all the cases together: 2, 1, 5 and 4 cycles at 5 ore each take 60.
    const auto ores = Ores(1000);
    auto rarities = std::make_shared<Data::ChanceOfRarityConfig>();
    rarities->Rarities = {{RareType::Common, 3000, 1, "", ""}};
    Game::Data::ArtifactStateGroupData data{1, 2, 0, 0, {Saved(1, RareType::Common, 3000)}};
    ArtifactStateGroup group(data, Group(), Bonuses(), rarities, ArtifactStateCollection::DurabilityBonus(),
                             takenIds);
    ArtifactState& artifact = *group.GetItem(1);
    DurabilityRestoration restoration(*ores);
    restoration.SetArtifact(&artifact);

    struct Case {
        double durability;  // of 3000
        int step;
        double after;     // the durability after the restore
        int cyclesAfter;  // offered then, for the same step
    };
    // At 1500 with step 1 one cycle gives 2100 and leaves 900 missing, so another is offered. At
    // 100 with step 10 the missing 2900 hold four cycles, which gives 2500; the last 500 are less
    // than a cycle and stay missing.
    for (const Case c :
         {Case{1500, 5, 2700, 0}, Case{1500, 1, 2100, 1}, Case{0, 10, 3000, 0}, Case{100, 10, 2500, 0}}) {
        SCOPED_TRACE(testing::Message() << c.durability << " " << c.step);
        artifact.Durability().SetValue(c.durability);
        restoration.SetStep(c.step);
        // Read again for every case, because the ores spent by the earlier cases are not given
        // back.
        const int stock = ores->GetItem(2)->Storage().Value();
        ASSERT_TRUE(restoration.Restore());
        EXPECT_DOUBLE_EQ(artifact.Durability().Value(), c.after);
        // Works the number of cycles back from the expected gain: 2700 - 1500 = 1200 is two
        // cycles, so 10 ore must be gone.
        const int cycles = static_cast<int>((c.after - c.durability) / 600);
        EXPECT_EQ(ores->GetItem(2)->Storage().Value(), stock - DurabilityRestoration::OrePerCycle * cycles);
        EXPECT_EQ(restoration.Cycles(), c.cyclesAfter);
    }

    // Worn with the step left at 3: each whole 600 missing adds a cycle, up to the step.
    restoration.SetStep(3);
    struct Wear {
        double durability;
        int cycles;
    };
    // Only the durability changes here and SetStep is not called again, so the offer has to follow
    // the artifact by itself. At 200 the missing 2800 would make four cycles, and the step limits
    // them to 3.
    for (const Wear w : {Wear{2900, 0}, Wear{2400, 1}, Wear{1700, 2}, Wear{200, 3}}) {
        artifact.Durability().SetValue(w.durability);
        EXPECT_EQ(restoration.Cycles(), w.cycles) << w.durability;
    }
}

// The island's artifacts on the shipped data set.
class ArtifactCollectionTest : public ArtifactTest {
protected:
    void SetUp() override {
        ArtifactTest::SetUp();
        // Without saved data the ores start empty; a test that crafts has to stock them first.
        ores = std::make_unique<RareOres::RareOreStateCollection>(Game::Data::RareOreStateCollectionData{},
                                                                   RareOres::Data::RareOreConfig::LoadAll());
    }
    // The collection was built with a reference to the ores, so it has to go before them, and both
    // go before the base fixture is taken down.
    void TearDown() override {
        artifacts.reset();
        ores.reset();
        ArtifactTest::TearDown();
    }
    // The returned reference is valid until the next Build() or the end of the test, since the
    // fixture owns the collection.
    ArtifactStateCollection& Build(const Game::Data::ArtifactStateCollectionData& data = {}) {
        artifacts = std::make_unique<ArtifactStateCollection>(data, *ores);
        return *artifacts;
    }
    std::unique_ptr<RareOres::RareOreStateCollection> ores;
    std::unique_ptr<ArtifactStateCollection> artifacts;
};

TEST_F(ArtifactCollectionTest, GroupsComeInIdOrderOnePerKindAndSavedGroupsWithoutAConfigAreDropped) {
    Game::Data::ArtifactStateCollectionData data;
    // Group 99 has no config and disappears together with its artifact. Group 2 is a real one and
    // brings one artifact and one bonus place.
    data.Content = {{99, 1, 0, 0, {Saved(5)}}, {2, 2, 0, 1, {Saved(6)}}};
    ArtifactStateCollection& collection = Build(data);
    ASSERT_EQ(collection.Count(), 6u);
    int expected = 1;
    // The groups come from the configs, so all six exist although only one of them was in the
    // save.
    for (const ArtifactStateGroup& group : collection) EXPECT_EQ(group.Id(), expected++);
    EXPECT_EQ(collection.GetGroup(ArtifactType::Weapon)->Count(), 1u);
    EXPECT_EQ(collection.GetGroup(ArtifactType::Weapon)->CapacityTracker().MaxValue(),
              collection.GetGroup(ArtifactType::Weapon)->Config().Capacity + 1);
    EXPECT_EQ(collection.GetGroup(ArtifactType::Null), nullptr);
    const auto saved = collection.GetStateData();
    // Empty groups are written too, so the first entry is the group with Id 1, which had nothing
    // saved.
    ASSERT_EQ(saved.Content.size(), 6u);
    EXPECT_TRUE(saved.Content[0].Content.empty());
}

TEST_F(ArtifactCollectionTest, AnArtifactIdInTwoGroupsKeepsTheFirstOneAndLogsTheSecond) {
    Engine::LogCapture log;
    // The Epic rarity marks this record, since the artifact with the same Id in the weapon group
    // is Common. Its type is changed to fit group 1.
    Game::Data::ArtifactStateData first = Saved(7, RareType::Epic);
    first.ArtifactType = static_cast<int>(ArtifactType::Enlightenment);
    Game::Data::ArtifactStateCollectionData data;
    // Ids are unique across the whole collection. Group 1 is loaded first and keeps Id 7, although
    // the weapon group names the same Id as its equipped artifact.
    data.Content = {{1, 1, 0, 0, {first}}, {2, 2, 7, 0, {Saved(7), Saved(8)}}};
    ArtifactStateCollection& collection = Build(data);
    ArtifactStateGroup& enlightenment = *collection.GetGroup(ArtifactType::Enlightenment);
    ArtifactStateGroup& weapons = *collection.GetGroup(ArtifactType::Weapon);
    ASSERT_NE(enlightenment.GetItem(7), nullptr);
    EXPECT_EQ(enlightenment.GetItem(7)->RareType(), RareType::Epic);
    EXPECT_EQ(weapons.GetItem(7), nullptr);
    EXPECT_NE(weapons.GetItem(8), nullptr);
    EXPECT_EQ(weapons.CapacityTracker().Value(), 1);
    // The equipped Id named the dropped one: nothing is equipped there.
    EXPECT_EQ(weapons.ActiveArtifact().Value(), nullptr);
    EXPECT_TRUE(log.Contains("Id 7"));
}

TEST_F(ArtifactCollectionTest, NewIdsStartAboveTheHighestLoadedOne) {
    // Starts the generator well below the saved Ids, so that only the loading can have moved it to
    // 41.
    Pelm::UniqueIdGenerator::SetLastUniqueId(3);
    Game::Data::ArtifactStateCollectionData data;
    data.Content = {{2, 2, 0, 0, {Saved(40), Saved(12)}}};
    ArtifactStateCollection& collection = Build(data);
    // The highest Id decides, not the last one read: 40 comes before 12 in the save. The value is
    // the next Id to hand out, which the set artifact below then receives.
    EXPECT_EQ(Pelm::UniqueIdGenerator::LastUniqueId(), 41);
    ArtifactState* set = collection.CreateSetArtifact(
        Data::ArtifactSetConfig::LoadAll().front()->Artifacts.front());
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->Id(), 41);
}

TEST_F(ArtifactCollectionTest, ABoughtSetFillsEveryGroupWithAPlaceOfItsOwnAlsoWhenFull) {
    Game::Data::ArtifactStateCollectionData data;
    const int capacity = Data::ArtifactConfigs::Load({1, 2, 3}).Groups.front()->Capacity;
    std::vector<Game::Data::ArtifactStateData> full;
    for (int i = 0; i < capacity; ++i) {
        full.push_back(Saved(100 + i));
        // Saved() makes weapons, so the type has to be changed to that of group 1 for these
        // records.
        full.back().ArtifactType = 1;
    }
    data.Content = {{1, 1, 0, 0, full}};
    ArtifactStateCollection& collection = Build(data);
    ASSERT_TRUE(collection.GetGroup(ArtifactType::Enlightenment)->CapacityTracker().IsFull());

    ArtifactSetStateCollection sets({});
    int purchased = 0;
    auto watch = sets.Purchased().Subscribe([&] { ++purchased; });
    ArtifactSetState& set = *sets.begin();
    // Without an island the set has nowhere to go; here the groups are handed over directly.
    for (const auto& artifact : set.Config().Artifacts) ASSERT_NE(collection.CreateSetArtifact(artifact), nullptr);
    for (const ArtifactStateGroup& group : collection) {
        SCOPED_TRACE(group.Id());
        // Only the group filled above had content before; the other five start empty.
        const int before = group.Id() == 1 ? capacity : 0;
        EXPECT_EQ(group.CapacityTracker().Value(), before + 1);
        // Each set artifact brings its own place, so the maximum grows along with the content and
        // the group that was full is still exactly full afterwards.
        EXPECT_EQ(group.CapacityTracker().MaxValue(), group.Config().Capacity + 1);
        // The list is sorted with the rarest first and equals keep their order. In the filled
        // group the others are Common, so the new artifact comes first only while its starting
        // rarity is higher than that.
        const ArtifactState& added = *group.GetSortedArtifacts().front();
        const auto& row = collection.ArtifactRarities().Config().Get(added.Config().RareStart);
        EXPECT_EQ(added.RareType(), row.RareType);
        EXPECT_DOUBLE_EQ(added.Durability().Value(), row.Durability);
        // Every group is compared with the first artifact of the set, so this holds only while all
        // the set's artifacts share their repairability and their number of basic bonuses.
        EXPECT_EQ(added.IsRepairability(), set.Config().Artifacts.front().IsRepairability);
        EXPECT_EQ(added.Bonuses().Count(), static_cast<int>(set.Config().Artifacts.front().BaseBonusIds.size()));
    }
    EXPECT_TRUE(collection.GetGroup(ArtifactType::Enlightenment)->CapacityTracker().IsFull());

    // The store's grant: an unknown product, then the set once (without an island it reports
    // that its artifacts have nowhere to go).
    Engine::LogCapture log;
    EXPECT_FALSE(sets.Confirm("no.such.product"));
    EXPECT_EQ(purchased, 0);
    EXPECT_TRUE(sets.Confirm(set.Config().ProductId));
    // Confirming the same product again still returns true, but Purchased is not raised a second
    // time, so a repeated grant does not hand out the set twice.
    EXPECT_TRUE(sets.Confirm(set.Config().ProductId));
    EXPECT_EQ(purchased, 1);
    EXPECT_TRUE(set.IsPurchased());
    EXPECT_TRUE(sets.GetStateData().front().IsPurchased);
}


TEST_F(ArtifactTest, TheRarityRollCutsTheLowEndByTheQuality) {
    auto config = std::make_shared<Data::ChanceOfRarityConfig>();
    config->Rarities = {{RareType::Common, 10, 60, "", ""},
                        {RareType::Uncommon, 20, 30, "", ""},
                        {RareType::Epic, 40, 0, "", ""},  // weight 0: left out
                        {RareType::Rare, 30, 10, "", ""}};
    ArtifactRarities rarities(config);
    // The row with weight 0 is gone, and the chances below are listed as Common, Uncommon, Rare.
    ASSERT_EQ(rarities.Count(), 3);
    struct Case {
        double quality;
        std::vector<double> chances;
    };
    // The quality cuts from the low end a share of all the weight except that of the rarest row.
    // The weights 60, 30 and 10 allow a cut of up to 90. Quality 0.5 removes 45, so Common keeps
    // 15 and 55 remain in all. Quality 1 removes 90 and leaves only Rare; anything above counts as
    // 1.
    const Case cases[] = {{0, {0.6, 0.3, 0.1}},
                          {-0.3, {0.6, 0.3, 0.1}},  // below 0 counts as 0
                          {0.5, {15.0 / 55, 30.0 / 55, 10.0 / 55}},
                          {1, {0, 0, 1}},
                          {3, {0, 0, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quality);
        const auto chances = rarities.GetDropChances(c.quality);
        ASSERT_EQ(chances.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(chances[i].second, c.chances[i], 1e-12) << i;
        // The draw follows the same odds.
        std::vector<int> counts(7, 0);
        // Enough draws to keep the random spread well inside the tolerance of 0.03; at quality 0.5
        // about 1500, 3000 and 1000 are expected.
        const int draws = 5500;
        for (int i = 0; i < draws; ++i) ++counts[static_cast<int>(rarities.GetRandom(c.quality).RareType)];
        EXPECT_NEAR(counts[1] / double(draws), c.chances[0], 0.03);
        EXPECT_NEAR(counts[2] / double(draws), c.chances[1], 0.03);
        EXPECT_NEAR(counts[3] / double(draws), c.chances[2], 0.03);
        // Slot 4 is Epic, the row with weight 0, which must not be drawn at any quality.
        EXPECT_EQ(counts[4], 0);
    }
}

class CraftingTest : public ArtifactCollectionTest {
protected:
    void SetUp() override {
        ArtifactCollectionTest::SetUp();
        // The saver is a dispatched component: it needs the scene's dispatcher.
        Engine::GameObject* saving = Engine::GameObject::Create("Saver");
        saving->AddComponent<Pelm::MonoCache::GlobalUpdate>();
        saver = saving->AddComponent<Game::Core::Saving::SavingGame>();
        // Built after the saver exists, so changes made by a test find it.
        Build();
    }
    RareOreCraftingStateCollection& Crafting() { return artifacts->RareOreCraftingStateCollection(); }
    RareOreCraftingState& Ore(int id) { return *Crafting().GetItem(id); }
    // Adds to what is already there and does not set the stock, so two calls in one test add up.
    void Stock(int count) {
        for (auto& ore : *ores) ore.Storage().Add(count, true);
    }
    ArtifactStateGroup& Weapons() { return *artifacts->GetGroup(ArtifactType::Weapon); }

    // Belongs to its game object in the scene; the fixture only points to it, and a test that
    // destroys the object has to set the pointer anew.
    Game::Core::Saving::SavingGame* saver = nullptr;
};

TEST_F(CraftingTest, AmountsStartAtTheirMinimumAndEveryStepRecomputesAndSavesAlsoWhenClamped) {
    for (const RareOreCraftingState& ore : Crafting()) EXPECT_EQ(ore.TargetVolume().Value(), ore.Config().MinimumOreAmount);
    // The minimum amounts earn nothing: the bonuses count only the ore above them, so quality and
    // repairability both start at 0.
    EXPECT_DOUBLE_EQ(Crafting().ArtifactQuality().Value(), 0);
    EXPECT_DOUBLE_EQ(Crafting().ChanceRepairability().Value(), 0);

    RareOreCraftingState& first = Ore(1);
    first.TargetVolume().Add(10);
    EXPECT_NEAR(Crafting().ArtifactQuality().Value(), 10 * first.Config().BonusPerOneOre, 1e-12);
    EXPECT_TRUE(saver->IsSavingRequired());

    // The repairability ore adds to the chance only.
    RareOreCraftingState& repair = Ore(Data::RareOreCraftingConfig::RepairabilityId);
    const int span = repair.Config().MaximumOreAmount - repair.Config().MinimumOreAmount;
    // From the minimum to the maximum, so the next step upwards has nowhere left to go.
    repair.TargetVolume().Add(span);
    EXPECT_NEAR(Crafting().ChanceRepairability().Value(), span * repair.Config().BonusPerOneOre, 1e-12);
    EXPECT_NEAR(Crafting().ArtifactQuality().Value(), 10 * first.Config().BonusPerOneOre, 1e-12);

    // At the maximum a step is absorbed but still heard.
    int changes = 0;
    auto watch = repair.TargetVolume().Changed().Subscribe([&](int, int, int) { ++changes; });
    Game::Core::Saving::SavingGame::ResetForTests();  // the second saver takes the first one's place
    // The first saver has already been asked for a save and cannot show a second request. A fresh
    // one starts without it, so the clamped step alone must set it.
    Engine::Object::Destroy(saver->gameObject());
    Frames(1);
    Engine::GameObject* saving2 = Engine::GameObject::Create("Saver2");
    saving2->AddComponent<Pelm::MonoCache::GlobalUpdate>();
    saver = saving2->AddComponent<Game::Core::Saving::SavingGame>();
    repair.TargetVolume().Add(1);
    // The event comes although the value stays at the maximum.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(repair.TargetVolume().Value(), repair.Config().MaximumOreAmount);
    EXPECT_TRUE(saver->IsSavingRequired());

    // The global quality bonus adds on top, once the dispatch has wired it.
    Crafting().ArtifactQuality().Add(GlobalBonuses::Get(BonusType::ArtifactQuality), true);
    // Has to be taken out of the global group again before this local ends.
    Game::Booster bonus(0.25, true);
    GlobalBonuses::AddFoldingBooster(BonusType::ArtifactQuality, bonus);
    EXPECT_NEAR(Crafting().ArtifactQuality().Value(), 10 * first.Config().BonusPerOneOre + 0.25, 1e-12);
    GlobalBonuses::RemoveFoldingBooster(BonusType::ArtifactQuality, bonus);

    const auto saved = Crafting().GetStateData();
    ASSERT_EQ(saved.Content.size(), Crafting().Count());
    EXPECT_EQ(saved.Content[0].OreAmount, first.TargetVolume().Value());
}

TEST_F(CraftingTest, ACraftIsRefusedWithoutEffectWhenAnOreIsShortOrTheGroupIsFull) {
    // Short: nothing is spent.
    Stock(Ore(1).TargetVolume().Value() - 1);
    const auto before = ores->GetStateData();
    // Every ore holds one less than the amount ore 1 needs, so this one alone is enough to refuse
    // the craft.
    EXPECT_FALSE(Crafting().IsCraftingAvailable());
    EXPECT_EQ(artifacts->TryCraft(Weapons()), nullptr);
    // Comparing the whole stock as text catches a change in any of the ores, not just in the one
    // that was short.
    EXPECT_EQ(Engine::ToJsonText(ores->GetStateData()), Engine::ToJsonText(before));
    EXPECT_EQ(Weapons().Count(), 0u);

    Stock(1000);
    EXPECT_TRUE(Crafting().IsCraftingAvailable());
    const int capacity = Weapons().CapacityTracker().MaxValue();
    // Each craft spends the chosen amounts again, so the stock added above has to cover as many
    // crafts as the group has places.
    for (int i = 0; i < capacity; ++i) ASSERT_NE(artifacts->TryCraft(Weapons()), nullptr) << i;
    EXPECT_TRUE(Weapons().CapacityTracker().IsFull());
    // Full: refused, the ores stay.
    const auto full = ores->GetStateData();
    EXPECT_EQ(artifacts->TryCraft(Weapons()), nullptr);
    EXPECT_EQ(Engine::ToJsonText(ores->GetStateData()), Engine::ToJsonText(full));
    EXPECT_EQ(Weapons().Count(), static_cast<std::size_t>(capacity));
}

TEST_F(CraftingTest, ACraftSpendsTheAmountsAndMakesAFullArtifactOfTheGroupWithOneOrTwoBonuses) {
    Stock(1000);
    RareOreCraftingState& repair = Ore(Data::RareOreCraftingConfig::RepairabilityId);
    // The amount stops at its maximum, so any large number gives the full chance.
    repair.TargetVolume().Add(1000);  // the whole chance: always repairable
    int crafted = 0;
    auto watch = artifacts->Crafted().Subscribe([&](ArtifactState&) { ++crafted; });

    ArtifactState* artifact = artifacts->TryCraft(Weapons());
    ASSERT_NE(artifact, nullptr);
    EXPECT_EQ(crafted, 1);
    EXPECT_EQ(Weapons().GetItem(artifact->Id()), artifact);
    EXPECT_EQ(artifact->ArtifactType(), ArtifactType::Weapon);
    // The rolled rarity is random, so the expected durability is looked up from its row instead of
    // being written as a number.
    const auto& row = artifacts->ArtifactRarities().Config().Get(artifact->RareType());
    EXPECT_GT(row.Weight, 0);
    EXPECT_DOUBLE_EQ(artifact->Durability().Value(), row.Durability);
    EXPECT_TRUE(artifact->IsRepairability());
    EXPECT_TRUE(artifact->Config().CanBeCrafted);
    EXPECT_LE(artifact->Config().RareStart, artifact->RareType());
    // The kind is chosen to fit the rarity: the rolled value has to lie within the range from
    // RareStart to RareEnd, both ends included.
    EXPECT_GE(artifact->Config().RareEnd, artifact->RareType());
    // The ores started empty, so exactly the chosen amount is missing from the 1000. The crafting
    // entry names its ore through RareOreId, which need not equal its own Id.
    EXPECT_EQ(ores->GetItem(repair.Config().RareOreId)->Storage().Value(), 1000 - repair.TargetVolume().Value());
    // The request keeps nothing.
    const auto record = artifacts->GetStateData().ArtifactCrafting;
    EXPECT_EQ(record.ArtifactType, 0);
    EXPECT_DOUBLE_EQ(record.BonusQuality, 0);
    EXPECT_DOUBLE_EQ(record.ChanceRepairability, 0);
}

TEST_F(CraftingTest, AboutFortyPercentGetASecondDifferentBonusAndTheSharedConfigsKeepTheirOrder) {
    const auto group = Data::ArtifactConfigs::Load({1, 2, 3}).Groups[1];
    std::vector<int> kindOrder;
    // The order is noted before crafting, because a random choice that rearranged the shared list
    // in place would change it for everyone who uses the config.
    for (const auto& kind : group->Artifacts) kindOrder.push_back(kind.Id);
    // What the bonus dispatch does once the model is built: 0.2 x (1 + 1).
    artifacts->TwoBonusChance().BoosterGroup().Add(GlobalBonuses::Get(BonusType::ArtifactTwoBonusChance));
    EXPECT_NEAR(artifacts->TwoBonusChance().Value(), 0.4, 1e-7);

    const int crafts = 1000;
    // Gives 60 of every ore for each craft, so the stock cannot be what stops the loop.
    Stock(crafts * 60);
    int two = 0;
    int repairable = 0;  // the repairability ore at its minimum: a chance of 0
    for (int i = 0; i < crafts; ++i) {
        // One new place per craft; otherwise the group would be full after its configured capacity
        // and TryCraft would return null.
        Weapons().AddPlace();
        ArtifactState* artifact = artifacts->TryCraft(Weapons());
        ASSERT_NE(artifact, nullptr);
        ASSERT_GE(artifact->Bonuses().Count(), 1);
        if (artifact->IsRepairability()) ++repairable;
        if (artifact->Bonuses().Count() == 2) {
            ++two;
            // The second bonus is drawn from those not yet taken, so the two Ids must differ.
            EXPECT_NE(artifact->Bonuses().GetBonusByIndex(0)->BonusData().Id,
                      artifact->Bonuses().GetBonusByIndex(1)->BonusData().Id);
        }
    }
    // About 400 of 1000 are expected. The tolerance of 50 is over three times the usual random
    // spread of about 15.
    EXPECT_NEAR(two / double(crafts), 0.4, 0.05);
    EXPECT_EQ(repairable, 0);
    std::vector<int> after;
    for (const auto& kind : group->Artifacts) after.push_back(kind.Id);
    EXPECT_EQ(after, kindOrder);
    // Takes the global booster out while the collection still exists; TearDown destroys it
    // afterwards.
    artifacts->TwoBonusChance().BoosterGroup().Remove(GlobalBonuses::Get(BonusType::ArtifactTwoBonusChance));
}

}  // namespace
