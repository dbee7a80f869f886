// The HUD's part of the game scene: the currency bars at the top (gold, gems,
// masters, influence with its income), hidden while a window covers them, the
// row of window open buttons at the bottom with the markers on them, the
// completion badge and the tap hint, and the influence income.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "game/scenes/StartLists.h"

namespace Engine::UI {
class Button;
}

namespace Pelm::UI::Windows {
class Window;
}

namespace Game::UI::Hud {
class AppearanceTapProduct;
class CanvasGroupSwitcher;
class CompleteAnimation;
class GeneralCurrencySwitcher;
class InfluenceMining;
}  // namespace Game::UI::Hud

namespace Game::Scenes {

// What the HUD puts its markers on and which windows hide its bars.
struct HudTargets {
    Engine::UI::Button* warehouseButton = nullptr;
    // In the warehouse window, beside its upgrade.
    Engine::GameObject* warehouseUpgrade = nullptr;
    Engine::UI::Button* researchButton = nullptr;
    // In the research window: the upgrade tab.
    Engine::GameObject* researchUpgradeTab = nullptr;
    // The island's expedition marker, the way into the expedition window.
    Engine::GameObject* expeditionEntry = nullptr;
    // Windows that cover the bars: while any of them is open the bars are hidden.
    std::vector<Pelm::UI::Windows::Window*> coveringWindows;
};

// The two columns of smaller open buttons down the screen's sides, below the bars.
enum class HudSide { Left, Right };

struct HudScene {
    Engine::GameObject* root = nullptr;
    // The bars' group and its fade.
    Engine::GameObject* bars = nullptr;
    Game::UI::Hud::CanvasGroupSwitcher* generalCurrency = nullptr;
    Game::UI::Hud::GeneralCurrencySwitcher* currencySwitcher = nullptr;
    // The row of open buttons.
    Engine::GameObject* buttons = nullptr;
    Game::UI::Hud::InfluenceMining* influenceMining = nullptr;
    Game::UI::Hud::CompleteAnimation* completeAnimation = nullptr;
    // Hidden until something shows it.
    Game::UI::Hud::AppearanceTapProduct* tapHint = nullptr;

    // The side columns of open buttons.
    Engine::GameObject* leftButtons = nullptr;
    Engine::GameObject* rightButtons = nullptr;

    // Moves an open button built elsewhere into the next place of the row (the row has room for five).
    void PlaceButton(Engine::UI::Button* button) const;
    // Moves an open button into the next place, top down, of a side column (each has room for eight).
    void PlaceSideButton(Engine::UI::Button* button, HudSide side) const;
};

// A marker, hidden, on the host at `position` from its centre (what the HUD's marker displays show).
Engine::GameObject* HudMarker(Engine::GameObject* host, Engine::Vector2 position);

// The HUD goes on the canvas under every window; the open buttons of the targets are placed in its
// row, left to right. Its displays join the scene start's lists: the bars, the income and its
// display at once, the markers spread over frames; the income and the markers are torn down with
// the scene. The badge follows the current training mission from the scene start.
HudScene BuildHud(Engine::GameObject* canvas, const HudTargets& targets, StartLists& start);

}  // namespace Game::Scenes
