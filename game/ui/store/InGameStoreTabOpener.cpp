/*
 * Connects the button's click to the store window. Window and tab are looked up at each click, so
 * they may be set after Awake.
 */
#include "game/ui/store/InGameStoreTabOpener.h"

#include "game/ui/store/ShopWindow.h"

namespace Game::Purchasing::UI::Windows::InGameStore {

void InGameStoreTabOpener::Awake() {
    Engine::UI::Button* button = _openButton.get();
    if (!button) return;
    click_ = button->onClick().Subscribe([this] {
        if (ShopWindow* window = _inGameStoreWindow.get()) window->Open(_tabItem.get());
    });
}

}  // namespace Game::Purchasing::UI::Windows::InGameStore
