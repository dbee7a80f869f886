// The store's pages of the timed offers (the time-limited offer and the special
// offers, with the ad removal) and the HUD's chest of the time-limited offer.
#pragma once

#include "engine/scene/GameObject.h"
#include "game/scenes/StartLists.h"
#include "game/scenes/StoreScene.h"

namespace Engine::UI {
class Button;
}

namespace Game::Scenes {

// Fills the time-limited offer's page area and plugs the page into the window, with its tab checker.
void BuildTempOfferPage(const StoreScene& store, StartLists& start);
// Fills the special offers' page area and plugs the page into the window, with its tab checker.
void BuildSpecialOffersPage(const StoreScene& store, StartLists& start);
// The chest, hidden until its checker shows it, for the HUD's side column.
Engine::UI::Button* BuildTempOfferChest(Engine::GameObject* canvas, const StoreScene& store, StartLists& start);

}  // namespace Game::Scenes
