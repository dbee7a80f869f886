// The way into the artifacts and their list tab, driven by presses on the HUD and in the window:
// the lock window until rare mine 1's region opens (or from prestige level 2 on), the swap of the
// general bars for the rare-ore bar while the window is open, the equipped slots, and the list of
// a type with its rows made ahead and kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "game/model/economy/island/Island.h"
#include "game/model/economy/island/IslandRegion.h"
#include "game/model/economy/island/Prestige.h"
#include "game/model/economy/island/PrestigeBooster.h"
#include "game/model/economy/island/RegionCollection.h"
#include "game/model/progression/rareores/RareMineState.h"
#include "game/model/progression/rareores/RareOreMiningState.h"
#include "game/model/progression/rareores/RareOreState.h"
#include "game/model/progression/rareores/RareOreStateCollection.h"
#include "game/model/state/GameInfo.h"
#include "game/ui/artifacts/ArtifactScreensFixture.h"
#include "game/ui/artifacts/ArtifactsWindow.h"

namespace {

using Pelm::UI::Windows::Window;
namespace Artifacts = Game::UI::Artifacts;

// The helpers here ask the open window for its list at each call rather than keeping rows between
// steps, because showing another type reuses the same rows for other artifacts. Rows are therefore
// told apart by the artifact they hold now, not by their index.
class ArtifactsWindowTest : public IsleTest::ArtifactScreensTest {
protected:
    Artifacts::ArtifactsDisplay* List() const { return artifactsWindow->ListTab()->List(); }
    // The artifacts of the rows shown, top down.
    std::vector<ArtifactState*> Rows() const {
        std::vector<ArtifactState*> rows;
        // A row can be null, or left over from a longer type and switched off, so both are passed
        // over. After seven weapons and then two shields the list still holds seven items, and
        // just two of them count here.
        for (const auto& item : List()->Items())
            if (item && item->gameObject()->activeSelf()) rows.push_back(item->Artifact());
        return rows;
    }
    bool Equipped(const ArtifactState* artifact) const {
        // The match is by artifact pointer, and the mark is read with activeInHierarchy, so it
        // reads as not equipped while the window or the row is hidden. Call it with the artifact's
        // type on show; an artifact without a row fails the test instead of passing for an
        // unequipped one.
        for (const auto& item : List()->Items())
            if (item && item->Artifact() == artifact) return FindUnder(item->gameObject(), "Equipped")->activeInHierarchy();
        ADD_FAILURE() << "no row";
        return false;
    }
    void ShowType(ArtifactType type) {
        Tap("ArtifactsWindow/Panel/Pages/ListPage/Types/Type" + std::to_string(static_cast<int>(type)));
    }
    static std::string Slot(ArtifactType type) {
        return "ArtifactsWindow/Panel/Pages/ListPage/Slots/Slot" + std::to_string(static_cast<int>(type));
    }
    float Alpha(const std::string& path) const {
        Engine::GameObject* object = At(path);
        // A switched-off object draws nothing whatever its group's alpha says, so it counts as 0.
        // The fade test can then use one number for both hidden and faded out.
        if (!object->activeInHierarchy()) return 0;
        return object->GetComponent<Engine::UI::CanvasGroup>()->alpha();
    }
};

TEST_F(ArtifactsWindowTest, TheLockWindowShowsUntilTheRegionOfRareMineOneOpens) {
    auto* lock = OnCanvas<Artifacts::ArtifactsLockWindow>();
    ASSERT_NE(lock, nullptr);
    auto* island = Game::GameInfo::Instance()->Island();
    // The region comes from the mine's config, so the test follows a change of that setting. The
    // assertion after it makes sure the locked half really starts locked.
    const int region = island->RareOreMining().RareMines().GetItem(1)->Config().RegionIdToOpen;
    ASSERT_FALSE(island->Regions().GetItem(region)->IsOpen());
    EXPECT_TRUE(Shown("Hud/RightButtons/OpenArtifacts/Icon"));  // the lock

    OpenArtifacts();
    EXPECT_EQ(lock->State(), Window::StateWindow::Open);
    EXPECT_NE(artifactsWindow->State(), Window::StateWindow::Open);
    EXPECT_EQ(Text("ArtifactsLockWindow/Panel/RegionsRequired"),
              "Open region " + std::to_string(region) + " of the island to unlock the artifacts");
    // One row a region up to the unlocking one, lit while its region is open.
    for (int id = 1; id <= region; ++id) {
        // Region ids start at 1 and the items at 0, so region 1 is item 0 and the last one checked
        // is item region - 1.
        auto* item = lock->ProductItems()[static_cast<std::size_t>(id - 1)].get();
        EXPECT_EQ(item->Region(), island->Regions().GetItem(id)) << id;
        EXPECT_EQ(Shown("ArtifactsLockWindow/Panel/Region" + std::to_string(id) + "/Open"),
                  island->Regions().GetItem(id)->IsOpen()) << id;
    }
    // The lock window is closed and settled before the region opens, as the same HUD button is
    // pressed again below and must now lead to the other window.
    lock->Close();
    Settle();

    OpenArtifactsRegion();
    EXPECT_FALSE(Shown("Hud/RightButtons/OpenArtifacts/Icon"));
    OpenArtifacts();
    EXPECT_EQ(artifactsWindow->State(), Window::StateWindow::Open);
    EXPECT_NE(lock->State(), Window::StateWindow::Open);
}

TEST_F(ArtifactsWindowTest, FromPrestigeLevelTwoTheArtifactsAreOpenWithTheRegionClosed) {
    Game::GameInfo::Instance()->Island()->Prestige().CurrentPrestige().Level().Upgrade(2);
    // The level is raised in the running game and then read by a fresh start. The windows are
    // looked up again before use, since the pointers found earlier belong to the game that was
    // quit.
    Quit();
    Start();
    FindWindows();
    OpenArtifacts();
    EXPECT_EQ(artifactsWindow->State(), Window::StateWindow::Open);
}

TEST_F(ArtifactsWindowTest, TheWindowSwapsTheGeneralBarsForTheRareOreBarWithAQuarterSecondFade) {
    OpenArtifactsRegion();
    GiveOres(7);
    EXPECT_EQ(Alpha("Hud/Bars"), 1.0f);
    EXPECT_FALSE(Shown("RareOreBars"));
    Tap("Hud/RightButtons/OpenArtifacts");
    // Half way through the fade both show.
    Frames(6);
    EXPECT_GT(Alpha("Hud/Bars"), 0.0f);
    EXPECT_LT(Alpha("Hud/Bars"), 1.0f);
    EXPECT_GT(Alpha("RareOreBars"), 0.0f);
    // These come on top of the six frames above and carry the fade past its end, so exact values
    // can be asked for again: the general bars switched off, the rare-ore bar at full alpha.
    Frames(20);
    EXPECT_FALSE(Shown("Hud/Bars"));
    EXPECT_EQ(Alpha("RareOreBars"), 1.0f);
    for (int id = 1; id <= 3; ++id)
        EXPECT_EQ(Text("RareOreBars/RareOre" + std::to_string(id) + "/Value"), std::to_string(OreStock(id))) << id;

    artifactsWindow->Close();
    Settle();
    EXPECT_EQ(Alpha("Hud/Bars"), 1.0f);
    EXPECT_FALSE(Shown("RareOreBars"));
}

TEST_F(ArtifactsWindowTest, EquippingARowUpdatesEveryRowAndTheSlotWhichWarnsWhenItBreaks) {
    OpenArtifactsRegion();
    ArtifactState& first = Craft(ArtifactType::Ring);
    ArtifactState& second = Craft(ArtifactType::Ring);
    OpenArtifacts();
    ShowType(ArtifactType::Ring);
    EXPECT_FALSE(Shown(Slot(ArtifactType::Ring) + "/Icon"));
    // The first pass equips into an empty slot, the second replaces what is worn. Checking both
    // rows in each pass catches a first row that keeps its mark once the second is equipped.
    for (ArtifactState* equip : {&first, &second}) {
        for (const auto& item : List()->Items())
            if (item && item->Artifact() == equip) PressUnder(item->gameObject(), "Equip");
        EXPECT_EQ(Group(ArtifactType::Ring).ActiveArtifact().Value(), equip);
        EXPECT_EQ(Equipped(&first), equip == &first);
        EXPECT_EQ(Equipped(&second), equip == &second);
        EXPECT_TRUE(Shown(Slot(ArtifactType::Ring) + "/Icon"));
        EXPECT_FALSE(Shown(Slot(ArtifactType::Ring) + "/WarningHost/Icon"));
    }
    // The second ring is the one still equipped after the loop, so its durability is what the
    // slot's warning depends on.
    second.Durability().SetValue(0);
    Frames(1);
    EXPECT_TRUE(Shown(Slot(ArtifactType::Ring) + "/WarningHost/Icon"));
    // The slot's press shows its type's list.
    ShowType(ArtifactType::Weapon);
    // Another type has to be on show first; with the rings still listed, the press on their slot
    // would change nothing and the last check would prove nothing.
    EXPECT_EQ(List()->Group(), &Group(ArtifactType::Weapon));
    Tap(Slot(ArtifactType::Ring));
    EXPECT_EQ(List()->Group(), &Group(ArtifactType::Ring));
}

TEST_F(ArtifactsWindowTest, TheListMakesFiveRowsAheadGrowsAndKeepsThem) {
    OpenArtifactsRegion();
    // Nothing has been crafted and the window has not been opened yet, so these five are the rows
    // made ahead.
    EXPECT_EQ(List()->Items().size(), 5u);
    auto& weapons = Group(ArtifactType::Weapon);
    for (int i = 0; i < 7; ++i) Craft(ArtifactType::Weapon);
    Craft(ArtifactType::Shield);
    Craft(ArtifactType::Shield);
    OpenArtifacts();
    ShowType(ArtifactType::Weapon);
    // Seven weapons need two rows more than the five at hand. The two shields below need fewer,
    // yet the count stays at seven: spare rows are switched off, not removed.
    EXPECT_EQ(List()->Items().size(), 7u);
    EXPECT_EQ(Rows(), weapons.GetSortedArtifacts());
    ShowType(ArtifactType::Shield);
    EXPECT_EQ(List()->Items().size(), 7u);
    EXPECT_EQ(Rows().size(), 2u);
    EXPECT_FALSE(Shown("ArtifactsWindow/Panel/Pages/ListPage/ArtifactList/Empty"));
    ShowType(ArtifactType::Necklace);
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(Shown("ArtifactsWindow/Panel/Pages/ListPage/ArtifactList/Empty"));
}

TEST_F(ArtifactsWindowTest, ACraftedArtifactJoinsTheEndOfTheListShownAndTakesItsPlaceLater) {
    OpenArtifactsRegion();
    Craft(ArtifactType::Armor);
    Craft(ArtifactType::Armor);
    OpenArtifacts();
    ShowType(ArtifactType::Armor);
    ArtifactState& crafted = Craft(ArtifactType::Armor);
    Frames(1);
    // This has to stop the test on a wrong count, because back() on an empty vector is undefined.
    ASSERT_EQ(Rows().size(), 3u);
    EXPECT_EQ(Rows().back(), &crafted);
    // Showing the same type again fills the list anew in sorted order; until then the new artifact
    // stays last, wherever the sort would put it.
    ShowType(ArtifactType::Armor);
    EXPECT_EQ(Rows(), Group(ArtifactType::Armor).GetSortedArtifacts());
}

TEST_F(ArtifactsWindowTest, DestroyingTheLastArtifactOfTheTypeShowsTheEmptyLook) {
    OpenArtifactsRegion();
    ArtifactState& only = Craft(ArtifactType::Necklace);
    OpenArtifacts();
    ShowType(ArtifactType::Necklace);
    EXPECT_EQ(Rows().size(), 1u);
    only.Destroy();
    Frames(1);
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(Shown("ArtifactsWindow/Panel/Pages/ListPage/ArtifactList/Empty"));
}

}  // namespace
