// The artifact screens as the backend draws them in the live game scene: the lock window and then the
// artifacts window with its slots and list, the artifact window with its card, durability bar and
// restoration, the crafting tab with the ore-amount and rarity windows and the crafted popup, and the
// HUD's rare-ore bar that takes the general bars' place while the artifacts window is open.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Image.h"
#include "game/model/economy/island/Island.h"
#include "game/model/economy/island/IslandRegion.h"
#include "game/model/economy/island/RegionCollection.h"
#include "game/model/progression/artifacts/ArtifactState.h"
#include "game/model/progression/artifacts/ArtifactStateCollection.h"
#include "game/model/progression/artifacts/ArtifactStateGroup.h"
#include "game/model/progression/artifacts/RareOreCraftingStateCollection.h"
#include "game/model/progression/rareores/RareMineState.h"
#include "game/model/progression/rareores/RareOreMiningState.h"
#include "game/model/progression/rareores/RareOreState.h"
#include "game/model/progression/rareores/RareOreStateCollection.h"
#include "game/model/state/GameInfo.h"
#include "game/ui/artifacts/ArtifactCraftTab.h"
#include "game/ui/artifacts/ArtifactWindow.h"
#include "game/ui/artifacts/ArtifactsWindow.h"
#include "game/ui/input/TapOnButton.h"
#include "render/WindowPixelFixture.h"

namespace {

using Engine::GameObject;
using Game::Core::World::Artifacts::ArtifactState;
using Game::Core::World::Artifacts::ArtifactType;
namespace Artifacts = Game::UI::Artifacts;

// Brings the live scene to a state in which the artifact screens have something to draw. The tests
// call Start() before any of these helpers, because the helpers reach the model through the
// running game. They then open the regions, and stock ores or craft after that. Ores, durability
// and the equipped artifact are set in the model, while most windows are reached through the HUD's
// own buttons.
class ArtifactsPixels : public IsleTest::WindowPixels {
protected:
    // Both pointers are dereferenced without a check, so a game with an island must already be
    // running.
    static Game::Island& TheIsland() { return *Game::GameInfo::Instance()->Island(); }
    static void OpenArtifactsRegion() {
        // The last region to open comes from the first rare mine's configuration, so the helper
        // follows the game's data. Ids start at 1 and the end is included: a RegionIdToOpen of 4
        // opens regions 1, 2, 3 and 4.
        const int last = TheIsland().RareOreMining().RareMines().GetItem(1)->Config().RegionIdToOpen;
        for (int id = 1; id <= last; ++id) TheIsland().Regions().GetItem(id)->Open();
        // Two frames let the running scene see the opened regions before the caller presses
        // anything.
        Frames(2);
    }
    static void GiveOres(int units) {
        // Adds the same number of units to the storage of each rare ore. The cast drops Add's
        // result, so a caller learns of the stock from what it does next, such as a craft or a
        // drawn number.
        for (auto& ore : TheIsland().RareOreMining().RareOres()) (void)ore.Storage().Add(units, true);
    }
    // Crafts through the model instead of the crafting tab, for tests that need a finished
    // artifact and not the way to it. The returned reference is to the model's own object, so a
    // change made through it, such as a new durability, is what the windows show.
    static ArtifactState& Craft(ArtifactType type) {
        auto& artifacts = TheIsland().Artifacts();
        auto* repair = artifacts.RareOreCraftingStateCollection().GetItem(3);
        // The target amount is raised to its configured maximum and the ores are stocked before
        // TryCraft runs, since the craft works from the state it finds at that moment.
        repair->TargetVolume().SetValue(repair->Config().MaximumOreAmount);
        GiveOres(100);
        ArtifactState* artifact = artifacts.TryCraft(*artifacts.GetGroup(type));
        EXPECT_NE(artifact, nullptr);
        // A craft brings up the crafted popup even when it starts in the model. It is closed and
        // left to settle here, so that it does not stand over the window the caller opens next.
        OnCanvas<Artifacts::CraftedArtifactWindow>()->Close();
        Settle();
        return *artifact;
    }
    // The component is used to find the canvas: HUD paths such as "Hud/Bars/Gold/Value" start at
    // the object that carries it.
    static GameObject* CanvasObject() { return Engine::FindObjectOfType<Game::TapOnButton>()->gameObject(); }
};

// The same HUD button is pressed twice. With the regions still shut it leads to the lock window,
// and once they are open it leads to the artifacts window.
TEST_F(ArtifactsPixels, TheLockWindowThenTheArtifactsWindowWithItsSlotsAndList) {
    Start();
    PressOnCanvas("Hud/RightButtons/OpenArtifacts");
    Settle();
    auto* lock = OnCanvas<Artifacts::ArtifactsLockWindow>();
    ASSERT_NE(lock, nullptr);
    Draw();
    ExpectWindowShown(lock, "the lock window");
    ExpectText(Under(lock, "Panel/RegionsRequired"), "the region asked for");
    ExpectPicture(ImageUnder(lock, "Panel/Region1/Icon"), "the first region's product");
    // The lock window has to be gone before the second press, which needs the HUD button
    // uncovered.
    PressUnder(lock->gameObject(), "Panel/Close");
    Settle();

    OpenArtifactsRegion();
    ArtifactState& ring = Craft(ArtifactType::Ring);
    // Equipping is a step of its own after the craft. Without it the slot's picture and the row's
    // equipped note, both checked below, would have nothing to show.
    TheIsland().Artifacts().GetGroup(ArtifactType::Ring)->SetActiveArtifact(ring);
    PressOnCanvas("Hud/RightButtons/OpenArtifacts");
    Settle();
    auto* window = OnCanvas<Artifacts::ArtifactsWindow>();
    // The ring's type is chosen before the list is read. The number 4 is the ring's here in both
    // places, in Type4 and in Slot4.
    PressUnder(window->gameObject(), "Panel/Pages/ListPage/Types/Type4");
    Draw();
    ExpectWindowShown(window, "the artifacts window");
    ExpectPicture(ImageUnder(window, "Panel/Pages/ListPage/Slots/Slot4/Icon"), "the equipped ring's slot");
    // One artifact has been crafted in this test, so the front row is taken to be the ring's. An
    // empty list would make front() undefined.
    GameObject* row = window->ListTab()->List()->Items().front()->gameObject();
    ExpectText(FindUnder(row, "Name"), "the ring's name");
    ExpectText(FindUnder(row, "Bonuses"), "the ring's bonuses");
    ExpectPicture(FindUnder(row, "Icon")->GetComponent<Engine::UI::Image>(), "the ring's icon");
    ExpectText(FindUnder(row, "Equipped"), "the equipped note");
}

TEST_F(ArtifactsPixels, TheArtifactWindowShowsTheCardAndTheRestoration) {
    Start();
    OpenArtifactsRegion();
    ArtifactState& weapon = Craft(ArtifactType::Weapon);
    // Half the durability gives the bar a filled and an empty end, and leaves something to
    // restore. With a maximum of 100 the weapon stands at 50, and 50 are missing.
    weapon.Durability().SetValue(weapon.Durability().MaximumValue() / 2);
    auto* window = OnCanvas<Artifacts::ArtifactWindow>();
    // The window is opened directly on the weapon, so the test does not depend on the list or on
    // the artifact being equipped.
    window->Open(weapon);
    Settle();
    Draw();
    ExpectWindowShown(window, "the artifact window");
    ExpectPicture(ImageUnder(window, "Panel/Card/Icon"), "the weapon's icon");
    ExpectText(Under(window, "Panel/Card/Name"), "the weapon's name");
    ExpectText(Under(window, "Panel/Card/Durability/Text"), "the durability");
    ExpectFill(ImageUnder(window, "Panel/Card/Durability/Bar/Bar"), "the durability bar");
    ExpectText(Under(window, "Panel/Restoration/Section/Amount"), "the durability to restore");
    ExpectBody(Under(window, "Panel/Restoration/Section/Restore"), "the restore button");
    ExpectPicture(ImageUnder(window, "Panel/Restoration/Section/Ore1/Icon"), "the first ore's cost");
    ExpectBody(Under(window, "Panel/Destroy"), "the destroy button");
}

// Walks the crafting tab as a player would, with each small window closed again before the next
// press on the tab beneath it. The artifacts window stays open throughout, so one pointer to it
// serves the whole test.
TEST_F(ArtifactsPixels, TheCraftingTabWithItsSmallWindowsAndTheCraftedPopup) {
    Start();
    OpenArtifactsRegion();
    // The stock is in place before the window opens, and the same ores serve the craft at the end.
    GiveOres(100);
    PressOnCanvas("Hud/RightButtons/OpenArtifacts");
    Settle();
    auto* window = OnCanvas<Artifacts::ArtifactsWindow>();
    PressUnder(window->gameObject(), "Panel/Tabs/CraftTab");
    Draw();
    ExpectText(Under(window, "Panel/Pages/CraftPage/Header/Name"), "the chosen group's name");
    ExpectText(Under(window, "Panel/Pages/CraftPage/Header/Quality"), "the quality");
    ExpectPicture(ImageUnder(window, "Panel/Pages/CraftPage/Ores/Cells/Ore1/Icon"), "the first crafting ore");
    ExpectBody(Under(window, "Panel/Pages/CraftPage/Craft/CraftButton"), "the craft button");

    // Pressing an ore's cell opens the amounts window. Its plus button is checked but not pressed,
    // so the later craft uses the amounts the tab began with.
    PressUnder(window->gameObject(), "Panel/Pages/CraftPage/Ores/Cells/Ore2");
    Settle();
    auto* amounts = OnCanvas<Artifacts::RareOreCraftingWindow>();
    Draw();
    ExpectWindowShown(amounts, "the ore-amount window");
    ExpectText(Under(amounts, "Panel/Amounts/Rows/RareOre/Amount"), "the first ore's amount");
    ExpectPicture(ImageUnder(amounts, "Panel/Amounts/Rows/RareOre/Add"), "the plus button");
    PressUnder(amounts->gameObject(), "Panel/Close");
    Settle();

    PressUnder(window->gameObject(), "Panel/Pages/CraftPage/Craft/Rarities");
    Settle();
    auto* rarities = OnCanvas<Artifacts::ArtifactRarityWindow>();
    Draw();
    ExpectWindowShown(rarities, "the rarity chances");
    ExpectText(Under(rarities, "Panel/Rows/Rarity/Name"), "the first rarity's name");
    ExpectText(Under(rarities, "Panel/Rows/Rarity/Chance"), "the first rarity's chance");
    PressUnder(rarities->gameObject(), "Panel/Close");
    Settle();

    // This craft goes through the button, unlike the Craft helper, and the popup it brings up is
    // kept open because it is what the last checks look at.
    PressUnder(window->gameObject(), "Panel/Pages/CraftPage/Craft/CraftButton");
    Settle();
    auto* crafted = OnCanvas<Artifacts::CraftedArtifactWindow>();
    Draw();
    ExpectWindowShown(crafted, "the crafted popup");
    ExpectText(Under(crafted, "Panel/Card/Name"), "the new artifact's name");
    ExpectPicture(ImageUnder(crafted, "Panel/Card/Icon"), "the new artifact's icon");
}

TEST_F(ArtifactsPixels, TheRareOreBarTakesTheGeneralBarsPlaceWhileTheWindowIsOpen) {
    Start();
    OpenArtifactsRegion();
    // Twelve units of each ore give the bars an amount to show.
    GiveOres(12);
    Draw();
    // The gold bar is checked while the window is still shut, the rare-ore bars after it has
    // opened.
    GameObject* gold = FindUnder(CanvasObject(), "Hud/Bars/Gold/Value");
    ExpectText(gold, "the gold bar");
    PressOnCanvas("Hud/RightButtons/OpenArtifacts");
    Settle();
    Draw();
    for (const char* bar : {"RareOreBars/RareOre1", "RareOreBars/RareOre2", "RareOreBars/RareOre3",
                            "RareOreBars/Gems"}) {
        GameObject* object = FindUnder(CanvasObject(), bar);
        // A missing bar ends the test with its path in the message, before the lookups beneath it
        // are tried.
        ASSERT_NE(object, nullptr) << bar;
        // The path is made a std::string first because two C strings cannot be joined with a plus.
        ExpectText(FindUnder(object, "Value"), std::string(bar) + "'s number");
        ExpectPicture(FindUnder(object, "Icon")->GetComponent<Engine::UI::Image>(), std::string(bar) + "'s icon");
    }
}

}  // namespace
