// The artifacts' part of the game scene: the artifacts window with its list
// and crafting tabs, the windows it opens (artifact, destroy confirmation,
// ore amounts, rarity chances, crafted popup), the lock window, the open
// button with its unlock checker, and the HUD's rare-ore bar.
#pragma once

#include "engine/scene/GameObject.h"
#include "game/scenes/StartLists.h"

namespace Engine::UI {
class Button;
}
namespace Game::UI::Artifacts {
class ArtifactDestroyWindow;
class ArtifactRarityWindow;
class ArtifactWindow;
class ArtifactsLockWindow;
class ArtifactsUnlockChecker;
class ArtifactsWindow;
class CraftedArtifactWindow;
class RareOreCraftingWindow;
}  // namespace Game::UI::Artifacts
namespace Game::UI::Hud {
class CanvasGroupSwitcher;
class CurrencySwitcher;
}  // namespace Game::UI::Hud

namespace Game::Scenes {

struct HudScene;

struct ArtifactsScene {
    Game::UI::Artifacts::ArtifactsWindow* window = nullptr;
    Game::UI::Artifacts::ArtifactsLockWindow* lock = nullptr;
    Game::UI::Artifacts::ArtifactWindow* artifact = nullptr;
    Game::UI::Artifacts::ArtifactDestroyWindow* destroy = nullptr;
    Game::UI::Artifacts::RareOreCraftingWindow* oreAmounts = nullptr;
    Game::UI::Artifacts::ArtifactRarityWindow* rarities = nullptr;
    Game::UI::Artifacts::CraftedArtifactWindow* crafted = nullptr;
    Game::UI::Artifacts::ArtifactsUnlockChecker* unlockChecker = nullptr;
    // On the canvas until the HUD takes it into a side column.
    Engine::UI::Button* openButton = nullptr;
};

// The windows join the canvas inactive, over each other in the order they open; the windows and the
// checkers start with the frame-spread list, the checkers are torn down with the scene. A data set
// whose rare mine 1 names no region stops here.
ArtifactsScene BuildArtifactsWindows(Engine::GameObject* canvas, StartLists& start);

struct RareOreBar {
    Game::UI::Hud::CanvasGroupSwitcher* rareOreCurrency = nullptr;
    Game::UI::Hud::CurrencySwitcher* currencySwitcher = nullptr;
};

// The HUD's rare-ore bar, in the place of the general bars while the artifacts window is open: on the
// canvas right over that window, which leaves the bars' band free; its displays start with the
// immediate list.
RareOreBar BuildRareOreBar(const HudScene& hud, Game::UI::Artifacts::ArtifactsWindow* window, StartLists& start);

}  // namespace Game::Scenes
