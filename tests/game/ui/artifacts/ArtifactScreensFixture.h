// The artifact screens in the live game scene over the shipped data set and English texts: the
// artifacts window behind its HUD button, the artifact window, the crafting tab and its small
// windows. Artifacts are crafted through the model with the ores they need; everything else is
// pressed.
#pragma once

#include <string>

#include "config/artifacts/ArtifactConfigs.h"
#include "engine/scene/GameObject.h"
#include "game/model/progression/artifacts/ArtifactState.h"
#include "game/model/progression/artifacts/ArtifactStateCollection.h"
#include "game/model/progression/artifacts/ArtifactStateGroup.h"
#include "game/ui/artifacts/ArtifactsWindow.h"
#include "game/ui/windows/factory/FactoryWindowFixture.h"

namespace IsleTest {

class ArtifactScreensTest : public FactoryWindowTest {
protected:
    using ArtifactState = Game::Core::World::Artifacts::ArtifactState;
    using ArtifactType = Game::Core::World::Artifacts::ArtifactType;

    void SetUp() override;
    // Finds the windows of the scene once it is live.
    void FindWindows();

    static Game::Core::World::Artifacts::ArtifactStateCollection& Artifacts();
    static Game::Core::World::Artifacts::ArtifactStateGroup& Group(ArtifactType type);
    static int OreStock(int id);
    // Adds units of every rare ore, past any capacity.
    static void GiveOres(int units);
    // Crafts one artifact of the type through the model: the ores are given, the repairability ore
    // chosen at its maximum (repairable) or at 0 (never repairable).
    static ArtifactState& Craft(ArtifactType type, bool repairable = true);
    // Opens the regions up to rare mine 1's, which opens the artifacts.
    static void OpenArtifactsRegion();

    // The object at the path of names under the game canvas ("ArtifactWindow/Panel/..."), or null.
    Engine::GameObject* At(const std::string& path) const;
    bool Shown(const std::string& path) const;
    bool Pressable(const std::string& path) const;
    std::string Text(const std::string& path) const;
    void Tap(const std::string& path);
    // Through the HUD's button: the artifacts window, or the lock window while they are closed.
    void OpenArtifacts();
    // Equipped through the list tab's row of the artifact.
    void OpenArtifactWindow(ArtifactState& artifact);
    static std::string ListPath() { return "ArtifactsWindow/Panel/Pages/ListPage/ArtifactList/List/Content"; }

    Engine::GameObject* canvas = nullptr;
    Game::UI::Artifacts::ArtifactsWindow* artifactsWindow = nullptr;
    Game::UI::Artifacts::ArtifactWindow* artifactWindow = nullptr;
};

}  // namespace IsleTest
