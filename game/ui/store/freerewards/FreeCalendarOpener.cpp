/*
 * Subscribes to the button in Awake; a click opens the window first and then selects the tab,
 * skipping whichever is unset.
 */
#include "game/ui/store/freerewards/FreeCalendarOpener.h"

namespace Game::Purchasing::UI {

void FreeCalendarOpener::Awake() {
    if (auto* button = _button.get())
        click_ = button->onClick().Subscribe([this] {
            if (auto* window = _window.get()) window->Open();
            if (auto* tab = _tabItem.get()) tab->SelectTab();
        });
}

}  // namespace Game::Purchasing::UI
