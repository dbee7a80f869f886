// The HUD calendar button: opens the store window and selects the free
// calendar's tab.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "framework/common/Event.h"
#include "framework/ui/tabs/SwitchableTabItem.h"
#include "framework/ui/windows/Window.h"

namespace Game::Purchasing::UI {

class FreeCalendarOpener : public Engine::Behaviour {
public:
    // Scene setup.
    void SetWindow(Pelm::UI::Windows::Window* window) { _window = window; }
    void SetTabItem(Pelm::UI::SwitchableTabItem* tab) { _tabItem = tab; }
    void SetButton(Engine::UI::Button* button) { _button = button; }

    void Awake() override;

private:
    Engine::Ref<Pelm::UI::Windows::Window> _window;
    Engine::Ref<Pelm::UI::SwitchableTabItem> _tabItem;
    Engine::Ref<Engine::UI::Button> _button;
    Pelm::ScopedConnection click_;
};

}  // namespace Game::Purchasing::UI
