// The crafting tab of the artifacts window and its two small windows: the
// ore amounts and the rarity chances.
#pragma once

#include "engine/scene/GameObject.h"
#include "game/scenes/StartLists.h"

namespace Game::UI::Artifacts {
class ArtifactCraftTab;
class ArtifactRarityWindow;
class RareOreCraftingWindow;
}  // namespace Game::UI::Artifacts

namespace Game::Scenes {

// Both windows join the canvas inactive and start with the frame-spread list.
Game::UI::Artifacts::RareOreCraftingWindow* BuildRareOreCraftingWindow(Engine::GameObject* canvas, StartLists& start);
Game::UI::Artifacts::ArtifactRarityWindow* BuildArtifactRarityWindow(Engine::GameObject* canvas, StartLists& start);

// The tab on its page; the artifacts window starts it.
Game::UI::Artifacts::ArtifactCraftTab* BuildArtifactCraftTab(Engine::GameObject* page,
                                                            Game::UI::Artifacts::RareOreCraftingWindow* oreWindow,
                                                            Game::UI::Artifacts::ArtifactRarityWindow* rarityWindow);

}  // namespace Game::Scenes
