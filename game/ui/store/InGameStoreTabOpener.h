// A button that opens the store on one of its tabs.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "framework/common/Event.h"
#include "framework/ui/tabs/SwitchableTabItem.h"
#include "game/ui/store/ShopWindow.h"

namespace Game::Purchasing::UI::Windows::InGameStore {

class InGameStoreTabOpener : public Engine::Behaviour {
public:
    // Without a window a click does nothing.
    void SetInGameStoreWindow(ShopWindow* window) { _inGameStoreWindow = window; }
    // Optional: with no tab the store still opens, but no tab is selected by this button.
    void SetTabItem(Pelm::UI::SwitchableTabItem* tab) { _tabItem = tab; }
    // Must be set before Awake, which subscribes to the button it finds then and does not look
    // again.
    void SetOpenButton(Engine::UI::Button* button) { _openButton = button; }

    void Awake() override;

private:
    Engine::Ref<ShopWindow> _inGameStoreWindow;
    Engine::Ref<Pelm::UI::SwitchableTabItem> _tabItem;
    Engine::Ref<Engine::UI::Button> _openButton;
    Pelm::ScopedConnection click_;
};

}  // namespace Game::Purchasing::UI::Windows::InGameStore
