// The artifact card and the windows built around it: the artifact window with
// the restoration and the destroy button, its destroy confirmation, and the
// popup that shows a crafted artifact.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "game/scenes/StartLists.h"

namespace Game::UI::Artifacts {
class ArtifactDestroyWindow;
class ArtifactDisplay;
class ArtifactWindow;
class CraftedArtifactChecker;
class CraftedArtifactWindow;
}  // namespace Game::UI::Artifacts

namespace Game::Scenes {

// The card ("Card": icon, name, bonuses, durability bar and text), 940 x 400 at the position.
Game::UI::Artifacts::ArtifactDisplay* BuildArtifactCard(Engine::GameObject* parent, Engine::Vector2 position);

struct ArtifactCardWindows {
    Game::UI::Artifacts::ArtifactWindow* artifact = nullptr;
    Game::UI::Artifacts::ArtifactDestroyWindow* destroy = nullptr;
};

// The artifact window and its confirmation over it; the window starts with the frame-spread list.
ArtifactCardWindows BuildArtifactWindow(Engine::GameObject* canvas, StartLists& start);

// The crafted popup, opened by its checker (started with the frame-spread list, torn down with the scene).
Game::UI::Artifacts::CraftedArtifactWindow* BuildCraftedArtifactWindow(Engine::GameObject* canvas, StartLists& start);

}  // namespace Game::Scenes
