// The free rewards and ad offers of the game scene: the daily chest's window
// and its HUD button, the double-income window and its HUD button with the
// time left, the gold and inspiration ad offers with their HUD buttons, and
// the master offer that opens on a failed spend of masters.
#pragma once

#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/scenes/HudScene.h"
#include "game/scenes/StartLists.h"

namespace Engine::UI {
class Button;
}
namespace Pelm::UI::Windows {
class Window;
}
namespace Game::Purchasing {
class GoldOfferActivator;
class GoldOfferWindow;
}  // namespace Game::Purchasing
namespace Game::Purchasing::UI {
class FreeBonusesWindow;
class FreeOfferChecker;
class FreeOfferWindow;
class NotEnoughManagerChecker;
}  // namespace Game::Purchasing::UI
namespace Game::Purchasing::UI::Windows::InspirationAdsBonuses {
class InspirationAdsBonusesActivator;
class InspirationAdsBonusesWindow;
}  // namespace Game::Purchasing::UI::Windows::InspirationAdsBonuses
namespace Purchase::Windows::NotEnoughMasters {
class NotEnoughMastersWindow;
}

namespace Game::Scenes {

struct FreeRewardsScene {
    Game::Purchasing::UI::FreeOfferWindow* chestWindow = nullptr;
    Game::Purchasing::UI::FreeOfferChecker* chestChecker = nullptr;
    Engine::UI::Button* chestButton = nullptr;
    Game::Purchasing::UI::FreeBonusesWindow* bonusesWindow = nullptr;
    Engine::UI::Button* bonusesButton = nullptr;
    Game::Purchasing::GoldOfferWindow* goldWindow = nullptr;
    Game::Purchasing::GoldOfferActivator* goldActivator = nullptr;
    Engine::UI::Button* goldButton = nullptr;
    Game::Purchasing::UI::Windows::InspirationAdsBonuses::InspirationAdsBonusesWindow* inspirationWindow = nullptr;
    Game::Purchasing::UI::Windows::InspirationAdsBonuses::InspirationAdsBonusesActivator* inspirationActivator =
        nullptr;
    Engine::UI::Button* inspirationButton = nullptr;
    Purchase::Windows::NotEnoughMasters::NotEnoughMastersWindow* mastersWindow = nullptr;
    Game::Purchasing::UI::NotEnoughManagerChecker* mastersChecker = nullptr;

    // The windows that cover the HUD's bars.
    std::vector<Pelm::UI::Windows::Window*> Windows() const;
    // Puts the open buttons into the HUD's side columns.
    void PlaceButtons(const HudScene& hud) const;
};

// The windows join the canvas inactive; their components join the scene start's lists.
FreeRewardsScene BuildFreeRewards(Engine::GameObject* canvas, StartLists& start);

}  // namespace Game::Scenes
