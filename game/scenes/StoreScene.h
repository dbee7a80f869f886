// The store's part of the game scene: the store window with its row of tabs
// (the free calendar first, then the time-limited offer, the special offers,
// the daily pack, the promo packs, the royal court's masters, the manager
// packs, the artifact sets, the rare-ore sets and the gems), a page area
// behind each tab, the checkers that take an empty page's tab off the row, and
// the HUD's store button.
#pragma once

#include "engine/scene/GameObject.h"
#include "game/scenes/StartLists.h"

namespace Engine::UI {
class Button;
}
namespace Pelm::UI {
class SwitchableTabItem;
class SwitchableTabs;
}  // namespace Pelm::UI
namespace Game::Purchasing::UI::Windows::InGameStore {
class InGameStoreState;
class ShopWindow;
namespace Common {
class Page;
}
}  // namespace Game::Purchasing::UI::Windows::InGameStore

namespace Game::Scenes {

struct StoreTab {
    Pelm::UI::SwitchableTabItem* item = nullptr;
    Engine::UI::Button* button = nullptr;
    // The page's area, stretched over the window's page area and shown while the tab is on.
    Engine::GameObject* page = nullptr;
};

struct StoreScene {
    Game::Purchasing::UI::Windows::InGameStore::ShopWindow* window = nullptr;
    Pelm::UI::SwitchableTabs* tabs = nullptr;
    StoreTab calendar;
    StoreTab tempOffer;
    StoreTab specialOffers;
    StoreTab daily;
    StoreTab promo;
    StoreTab royalCourt;
    StoreTab managers;
    StoreTab artifactSets;
    StoreTab rareOreSets;
    StoreTab gems;
    // Where the tab checkers go: woken once the window has filled its pages.
    Engine::GameObject* emptyCheckers = nullptr;
    // For the HUD's side column: opens the store on its first tab.
    Engine::UI::Button* storeButton = nullptr;
    Game::Purchasing::UI::Windows::InGameStore::InGameStoreState* storeState = nullptr;
    // For the HUD's side column: the time-limited offer's chest, opening the store on its page.
    Engine::UI::Button* tempOfferChest = nullptr;
};

// Takes the tab off the row once the page has nothing to sell.
void CheckPageEmpty(const StoreScene& store, const StoreTab& tab,
                    Game::Purchasing::UI::Windows::InGameStore::Common::Page* page);

// The window joins the canvas inactive and fills its pages with the frame-spread list; the store
// button goes under every window of the canvas, shown as the store state says.
StoreScene BuildStore(Engine::GameObject* canvas, StartLists& start);

}  // namespace Game::Scenes
