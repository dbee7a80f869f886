// The artifact windows with controls of their own keep every part inside their panels and on the
// screen, and no two of their controls cover each other, in each state they show.
#include <gtest/gtest.h>

#include "game/model/economy/island/Island.h"
#include "game/model/progression/artifacts/ArtifactState.h"
#include "game/model/progression/artifacts/ArtifactStateCollection.h"
#include "game/model/progression/artifacts/ArtifactStateGroup.h"
#include "game/model/progression/rareores/RareOreMiningState.h"
#include "game/model/progression/rareores/RareOreState.h"
#include "game/model/progression/rareores/RareOreStateCollection.h"
#include "game/scenes/ArtifactsWindowScene.h"
#include "game/ui/artifacts/ArtifactsWindow.h"
#include "game/ui/windows/WindowFixture.h"
#include "support/Tap.h"

namespace {

using Game::Core::World::Artifacts::ArtifactType;

// Builds the artifact windows on the fixture's canvas, fills the model behind them and checks each
// panel's layout in turn. One game state serves all the checks, and the artifacts window stays
// open beneath the others. The destroy window is checked on top of the artifact window, and both
// close before the next one opens.
class ArtifactLayoutTest : public IsleTest::WindowTest {};

TEST_F(ArtifactLayoutTest, EveryArtifactWindowIsLaidOutInsideItsPanel) {
    StartGame();
    const Game::Scenes::ArtifactsScene scene = Game::Scenes::BuildArtifactsWindows(canvas, start);
    RunStart();
    Game::Island& island = *Model().Island();
    for (auto& ore : island.RareOreMining().RareOres()) (void)ore.Storage().Add(500, true);
    auto& artifacts = island.Artifacts();
    auto& weapons = *artifacts.GetGroup(ArtifactType::Weapon);
    // The 500 units of each ore added above pay for all three crafts; a null result would mean one
    // was refused.
    for (int i = 0; i < 3; ++i) ASSERT_NE(artifacts.TryCraft(weapons), nullptr);
    Game::Core::World::Artifacts::ArtifactState& worn = *weapons.begin();
    // Half the durability is gone, so the windows are measured with an artifact that is both worn
    // and equipped.
    worn.Durability().SetValue(worn.Durability().MaximumValue() / 2);
    weapons.SetActiveArtifact(worn);
    // Crafting brings up this popup, which would otherwise lie over the windows opened next.
    scene.crafted->Close();
    Settle();

    // Settles first, so the panel is measured at rest and not while it is still opening or
    // switching pages.
    auto laidOut = [&](Pelm::UI::Windows::Window* window) {
        Settle();
        ExpectLaidOut(Part(window->gameObject(), "Panel"));
    };
    scene.window->Open();
    Settle();
    IsleTest::Tap(Part(scene.window->gameObject(), "Panel/Pages/ListPage/Types/Type2"));
    laidOut(scene.window);
    IsleTest::Tap(Part(scene.window->gameObject(), "Panel/Tabs/CraftTab"));
    laidOut(scene.window);
    scene.artifact->Open(worn);
    laidOut(scene.artifact);
    scene.destroy->Open(worn);
    laidOut(scene.destroy);
    scene.destroy->Close();
    scene.artifact->Close();
    scene.oreAmounts->Open(weapons);
    laidOut(scene.oreAmounts);
    scene.oreAmounts->Close();
    scene.crafted->Open(worn);
    laidOut(scene.crafted);
}

}  // namespace
