/*
 * Starts the game scene, finds its canvas and artifact windows, and carries out the steps the
 * artifact tests share. The static helpers reach the model through GameInfo and so need a started
 * game, while the path helpers search below the canvas that FindWindows stores. Shown, Pressable
 * and Text record a missing object as a failure and then return false or an empty string, so the
 * test goes on.
 */
#include "game/ui/artifacts/ArtifactScreensFixture.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/model/economy/island/Island.h"
#include "game/model/economy/island/IslandRegion.h"
#include "game/model/economy/island/RegionCollection.h"
#include "game/model/progression/artifacts/RareOreCraftingStateCollection.h"
#include "game/model/progression/rareores/RareMineState.h"
#include "game/model/progression/rareores/RareOreMiningState.h"
#include "game/model/progression/rareores/RareOreState.h"
#include "game/model/progression/rareores/RareOreStateCollection.h"
#include "game/model/state/GameInfo.h"
#include "game/ui/input/TapOnButton.h"

namespace IsleTest {

using Game::Core::World::Artifacts::Data::RareOreCraftingConfig;

void ArtifactScreensTest::SetUp() {
    FactoryWindowTest::SetUp();
    Start();
    FindWindows();
}

void ArtifactScreensTest::FindWindows() {
    // The canvas is recognised by the TapOnButton it carries, so no object name is needed.
    auto* tap = Engine::FindObjectOfType<Game::TapOnButton>();
    ASSERT_NE(tap, nullptr);
    canvas = tap->gameObject();
    artifactsWindow = OnCanvas<Game::UI::Artifacts::ArtifactsWindow>();
    artifactWindow = OnCanvas<Game::UI::Artifacts::ArtifactWindow>();
    ASSERT_NE(artifactsWindow, nullptr);
    ASSERT_NE(artifactWindow, nullptr);
}

Game::Core::World::Artifacts::ArtifactStateCollection& ArtifactScreensTest::Artifacts() {
    return Game::GameInfo::Instance()->Island()->Artifacts();
}

Game::Core::World::Artifacts::ArtifactStateGroup& ArtifactScreensTest::Group(ArtifactType type) {
    return *Artifacts().GetGroup(type);
}

int ArtifactScreensTest::OreStock(int id) {
    return Game::GameInfo::Instance()->Island()->RareOreMining().RareOres().GetItem(id)->Storage().Value();
}

void ArtifactScreensTest::GiveOres(int units) {
    for (auto& ore : Game::GameInfo::Instance()->Island()->RareOreMining().RareOres()) (void)ore.Storage().Add(units, true);
}

ArtifactScreensTest::ArtifactState& ArtifactScreensTest::Craft(ArtifactType type, bool repairable) {
    auto& crafting = Artifacts().RareOreCraftingStateCollection();
    auto* repairOre = crafting.GetItem(RareOreCraftingConfig::RepairabilityId);
    // The amount stays chosen after the craft, so a later reading of the chosen ores or their cost
    // includes it.
    repairOre->TargetVolume().SetValue(repairable ? repairOre->Config().MaximumOreAmount : 0);
    GiveOres(100);
    // A full group would refuse the craft, so it gets another place first; a group with room keeps
    // its capacity.
    if (Group(type).CapacityTracker().IsFull()) Group(type).AddPlace();
    ArtifactState* artifact = Artifacts().TryCraft(Group(type));
    EXPECT_NE(artifact, nullptr);
    // The popup that greets every craft goes, so that it covers nothing the test presses next.
    if (auto* popup = OnCanvas<Game::UI::Artifacts::CraftedArtifactWindow>();
        popup && popup->State() != Pelm::UI::Windows::Window::StateWindow::Close) {
        popup->Close();
        // Lets the closing finish before the caller presses anything.
        Settle();
    }
    return *artifact;
}

void ArtifactScreensTest::OpenArtifactsRegion() {
    auto* island = Game::GameInfo::Instance()->Island();
    // The last region comes from the mine's config: if it were 4, regions 1, 2, 3 and 4 would open
    // in that order.
    const int last = island->RareOreMining().RareMines().GetItem(1)->Config().RegionIdToOpen;
    for (int id = 1; id <= last; ++id) island->Regions().GetItem(id)->Open();
    Frames(2);
}

Engine::GameObject* ArtifactScreensTest::At(const std::string& path) const { return FindUnder(canvas, path); }

bool ArtifactScreensTest::Shown(const std::string& path) const {
    Engine::GameObject* object = At(path);
    EXPECT_NE(object, nullptr) << path;
    return object != nullptr && object->activeInHierarchy();
}

bool ArtifactScreensTest::Pressable(const std::string& path) const {
    Engine::GameObject* object = At(path);
    auto* button = object ? object->GetComponent<Engine::UI::Button>() : nullptr;
    EXPECT_NE(button, nullptr) << path;
    // An active button can still be switched off, and an interactable one can sit under a hidden
    // parent, so both are tested.
    return button != nullptr && object->activeInHierarchy() && button->IsInteractable();
}

std::string ArtifactScreensTest::Text(const std::string& path) const {
    Engine::GameObject* object = At(path);
    EXPECT_NE(object, nullptr) << path;
    auto* text = object ? object->GetComponentInChildren<Engine::UI::Text>(true) : nullptr;
    // The parsed text has no markup tags, so callers compare plain words and numbers.
    return text ? text->parsedText() : std::string();
}

void ArtifactScreensTest::Tap(const std::string& path) { PressUnder(canvas, path); }

void ArtifactScreensTest::OpenArtifacts() {
    Tap("Hud/RightButtons/OpenArtifacts");
    Settle();
}

void ArtifactScreensTest::OpenArtifactWindow(ArtifactState& artifact) {
    // With the window already open, as after an earlier artifact in the same test, the HUD button
    // is not pressed again.
    if (artifactsWindow->State() != Pelm::UI::Windows::Window::StateWindow::Open) OpenArtifacts();
    // The type's tab, then the artifact's row.
    Tap("ArtifactsWindow/Panel/Pages/ListPage/Types/Type" + std::to_string(static_cast<int>(artifact.ArtifactType())));
    // Rows are matched by the artifact's address, because two artifacts of one type can look
    // alike. Empty entries are skipped.
    for (const auto& item : artifactsWindow->ListTab()->List()->Items())
        if (item && item->Artifact() == &artifact) {
            PressUnder(item->gameObject(), "Open");
            break;
        }
    Settle();
    // Catches both a row that was not found and a window showing another artifact.
    ASSERT_EQ(artifactWindow->Artifact(), &artifact);
}

}  // namespace IsleTest
