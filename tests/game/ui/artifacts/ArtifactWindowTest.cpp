// The artifact window, opened from a row of the list and driven by presses: the card, the
// restoration in cycles of 600 durability for 5 of each ore (never more cycles than whole 600s of
// what is missing, recounted after every restore and wear; none for an unrepairable artifact), and
// the destruction behind its confirmation, shown only for destroyable artifacts.
#include <gtest/gtest.h>

#include <string>

#include "game/model/economy/island/Island.h"
#include "game/model/economy/island/IslandRegion.h"
#include "game/model/economy/island/RegionCollection.h"
#include "game/model/progression/artifacts/ArtifactState.h"
#include "game/model/progression/rareores/RareMineState.h"
#include "game/model/progression/rareores/RareOreMiningState.h"
#include "game/model/progression/rareores/RareOreState.h"
#include "game/model/progression/rareores/RareOreStateCollection.h"
#include "game/model/state/GameInfo.h"
#include "game/ui/artifacts/ArtifactScreensFixture.h"
#include "game/ui/artifacts/ArtifactWindow.h"
#include "game/ui/widgets/Multiplier.h"

namespace {

using Pelm::UI::Windows::Window;

class ArtifactWindowTest : public IsleTest::ArtifactScreensTest {
protected:
    void SetUp() override {
        ArtifactScreensTest::SetUp();
        OpenArtifactsRegion();
    }
    static std::string Panel(const std::string& path) { return "ArtifactWindow/Panel/" + path; }
    static std::string Section(const std::string& path) { return Panel("Restoration/Section/" + path); }
    bool SectionShown() const { return Shown(Panel("Restoration/Section")); }
    // Presses the step selector until it shows the step; one it does not offer is set on it.
    void SelectStep(int step) {
        auto* selector = At(Section("Step"))->GetComponent<Pelm::UI::Multipliers::Multiplier>();
        for (int i = 0; i < 8 && selector->Value() != step; ++i) Tap(Section("Step"));
        if (selector->Value() != step) selector->SetValue(step);
        ASSERT_EQ(selector->Value(), step);
    }
    int Missing(const ArtifactState& artifact) const { return static_cast<int>(artifact.Durability().GetNotEnough()); }
    void Wear(ArtifactState& artifact, int missing) {
        artifact.Durability().SetValue(artifact.Durability().MaximumValue() - missing);
        Frames(1);
    }
};

TEST_F(ArtifactWindowTest, TheCardShowsTheArtifactAndItsTimeLeft) {
    ArtifactState& artifact = Craft(ArtifactType::Weapon);
    artifact.Durability().SetValue(5400);
    OpenArtifactWindow(artifact);
    EXPECT_EQ(artifactWindow->State(), Window::StateWindow::Open);
    const std::string name = Text(Panel("Card/Name"));
    EXPECT_FALSE(name.empty());
    EXPECT_EQ(Text(Panel("Title")), name);
    EXPECT_NE(Text(Panel("Card/Bonuses")).find('%'), std::string::npos) << Text(Panel("Card/Bonuses"));
    // The value without decimals, then the time until it breaks at a drain of 1 a second.
    EXPECT_EQ(Text(Panel("Card/Durability/Text")), "5400 (~1h)");
    EXPECT_EQ(At(Panel("Card/Name"))->GetComponent<Engine::UI::Text>()->color(),
              Game::UI::Artifacts::ArtifactItem::RareColor(artifact.RareType()));
    EXPECT_TRUE(Shown(Panel("Repairable")));
    EXPECT_FALSE(Shown(Panel("Unrepairable")));
}

TEST_F(ArtifactWindowTest, RestorationOffersWholeCyclesOfWhatIsMissingAndRecountsAfterEachRestore) {
    struct Case {
        int missing, step;
        int cycles;         // offered before the restore: the label shows cycles x 600, each ore costs cycles x 5
        int missingAfter;   // after one press of the restore button
        int cyclesAfter;    // offered then (0: the section is hidden)
    };
    // Every case fits the durability of the commonest artifact.
    const Case cases[] = {
        {1500, 5, 2, 300, 0},
        {1500, 1, 1, 900, 1},
        // Three cycles fit the step; what stays missing offers one, not three again.
        {2500, 3, 3, 700, 1},
        {599, 5, 0, 599, 0},
        {600, 100, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("missing " + std::to_string(c.missing) + ", step " + std::to_string(c.step));
        ArtifactState& artifact = Craft(ArtifactType::Shield);
        Wear(artifact, c.missing);
        OpenArtifactWindow(artifact);
        EXPECT_EQ(SectionShown(), c.cycles > 0);
        if (c.cycles > 0) {
            SelectStep(c.step);
            EXPECT_EQ(Text(Section("Amount")), "Restore " + std::to_string(c.cycles * 600) + " durability");
            for (int id = 1; id <= 3; ++id)
                EXPECT_EQ(Text(Section("Ore" + std::to_string(id) + "/Count")), std::to_string(c.cycles * 5)) << id;
            const int before = OreStock(1);
            Tap(Section("Restore"));
            EXPECT_EQ(OreStock(1), before - c.cycles * 5);
        }
        EXPECT_EQ(Missing(artifact), c.missingAfter);
        EXPECT_EQ(SectionShown(), c.cyclesAfter > 0);
        EXPECT_EQ(artifactWindow->Restoration()->CurrentCycles(), c.cyclesAfter);
        if (c.cyclesAfter > 0) {
            EXPECT_EQ(Text(Section("Amount")), "Restore " + std::to_string(c.cyclesAfter * 600) + " durability");
        }
        artifactWindow->Close();
        Settle();
    }
}

TEST_F(ArtifactWindowTest, WearWhileOpenOffersTheFirstCycleOnceSixHundredAreMissing) {
    ArtifactState& artifact = Craft(ArtifactType::Ring);
    Group(ArtifactType::Ring).SetActiveArtifact(artifact);
    Wear(artifact, 597);
    OpenArtifactWindow(artifact);
    EXPECT_FALSE(SectionShown());
    const std::string before = Text(Panel("Card/Durability/Text"));
    // An equipped artifact wears a unit a second.
    ASSERT_TRUE(FramesUntil([&] { return Missing(artifact) >= 600; }));
    Frames(1);
    EXPECT_NE(Text(Panel("Card/Durability/Text")), before);
    EXPECT_TRUE(SectionShown());
    EXPECT_EQ(artifactWindow->Restoration()->CurrentCycles(), 1);
}

TEST_F(ArtifactWindowTest, AnOreShortOfTheCostTurnsTheRestoreButtonOffAndItsPressDoesNothing) {
    ArtifactState& artifact = Craft(ArtifactType::Armor);
    Wear(artifact, 3000);
    auto& ores = Game::GameInfo::Instance()->Island()->RareOreMining().RareOres();
    (void)ores.GetItem(2)->Storage().TrySpend(OreStock(2) - 4);
    OpenArtifactWindow(artifact);
    ASSERT_TRUE(SectionShown());
    EXPECT_FALSE(Pressable(Section("Restore")));
    EXPECT_FALSE(At(Section("Ore2"))->GetComponent<Game::UI::Artifacts::RareOreDurabilityItem>()->IsEnough());
    EXPECT_TRUE(At(Section("Ore1"))->GetComponent<Game::UI::Artifacts::RareOreDurabilityItem>()->IsEnough());
    const int first = OreStock(1);
    artifactWindow->Restoration()->Restore();
    EXPECT_EQ(Missing(artifact), 3000);
    EXPECT_EQ(OreStock(1), first);
    // Mined up to the cost, the button comes on without a press.
    (void)ores.GetItem(2)->Storage().Add(1, true);
    Frames(1);
    EXPECT_TRUE(Pressable(Section("Restore")));
}

TEST_F(ArtifactWindowTest, AnUnrepairableArtifactOffersNoRestoration) {
    ArtifactState& artifact = Craft(ArtifactType::Necklace, false);
    ASSERT_FALSE(artifact.IsRepairability());
    Wear(artifact, 3000);
    OpenArtifactWindow(artifact);
    EXPECT_TRUE(Shown(Panel("Unrepairable")));
    EXPECT_FALSE(Shown(Panel("Repairable")));
    EXPECT_FALSE(SectionShown());
    const int before = OreStock(1);
    artifactWindow->Restoration()->Restore();
    EXPECT_EQ(Missing(artifact), 3000);
    EXPECT_EQ(OreStock(1), before);
}

TEST_F(ArtifactWindowTest, RestoringABrokenEquippedArtifactCountsItsBonusesAgain) {
    ArtifactState& artifact = Craft(ArtifactType::Weapon);
    Group(ArtifactType::Weapon).SetActiveArtifact(artifact);
    artifact.Durability().SetValue(0);
    ASSERT_TRUE(artifact.IsBroken());
    ASSERT_FALSE(artifact.Bonuses().IsActive());
    OpenArtifactWindow(artifact);
    Tap(Section("Restore"));
    EXPECT_FALSE(artifact.IsBroken());
    EXPECT_TRUE(artifact.Bonuses().IsActive());
}

TEST_F(ArtifactWindowTest, DestroyShowsForDestroyableArtifactsAndItsConfirmationClosesBothWindows) {
    // The store's kind of the group cannot be destroyed.
    Game::Core::World::Artifacts::Data::ExtendedArtifactConfig setArtifact;
    setArtifact.ArtifactType = ArtifactType::Weapon;
    for (const auto& kind : Group(ArtifactType::Weapon).Config().Artifacts)
        if (!kind.CanBeDestroyed) setArtifact.BaseArtifactConfig = kind;
    ASSERT_NE(setArtifact.BaseArtifactConfig.Id, 0);
    setArtifact.IsRepairability = true;
    setArtifact.BaseBonusIds = {1};
    ArtifactState* kept = Artifacts().CreateSetArtifact(setArtifact);
    ASSERT_NE(kept, nullptr);
    OpenArtifactWindow(*kept);
    EXPECT_FALSE(Shown(Panel("Destroy")));
    artifactWindow->Close();
    Settle();

    ArtifactState& artifact = Craft(ArtifactType::Weapon);
    const int count = Group(ArtifactType::Weapon).CapacityTracker().Value();
    OpenArtifactWindow(artifact);
    ASSERT_TRUE(Shown(Panel("Destroy")));
    Tap(Panel("Destroy"));
    Settle();
    ASSERT_TRUE(Shown("ArtifactDestroyWindow/Panel"));
    // Closing the confirmation keeps the artifact.
    Tap("ArtifactDestroyWindow/Panel/Close");
    Settle();
    EXPECT_EQ(Group(ArtifactType::Weapon).CapacityTracker().Value(), count);
    EXPECT_EQ(artifactWindow->State(), Window::StateWindow::Open);

    Tap(Panel("Destroy"));
    Settle();
    Tap("ArtifactDestroyWindow/Panel/Destroy");
    Settle();
    EXPECT_FALSE(Shown("ArtifactDestroyWindow/Panel"));
    EXPECT_FALSE(Shown("ArtifactWindow/Panel"));
    EXPECT_EQ(Group(ArtifactType::Weapon).CapacityTracker().Value(), count - 1);
    // The list still open under them hides the row of the destroyed artifact.
    int shownRows = 0;
    for (const auto& item : artifactsWindow->ListTab()->List()->Items())
        if (item && item->gameObject()->activeSelf()) ++shownRows;
    EXPECT_EQ(shownRows, count - 1);
}

}  // namespace
