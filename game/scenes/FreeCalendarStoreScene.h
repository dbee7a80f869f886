// The free calendar's part of the store window: its page (the day to claim
// above the list of the cycle's days), laid out on the page object the store
// window gives it.
#pragma once

#include "engine/scene/GameObject.h"
#include "game/scenes/StartLists.h"

namespace Engine::UI {
class Button;
}
namespace Pelm::UI {
class SwitchableTabItem;
}
namespace Pelm::UI::Windows {
class Window;
}
namespace Game::Purchasing::UI {
class FreeCalendarChecker;
class FreeCalendarCurrentItem;
class FreeCalendarPage;
}  // namespace Game::Purchasing::UI

namespace Game::Scenes {

struct FreeCalendarPageParts {
    Game::Purchasing::UI::FreeCalendarPage* page = nullptr;
    Game::Purchasing::UI::FreeCalendarCurrentItem* current = nullptr;
};

// The page's parts fill `page` (a page of 940 x 1280 or more); they start spread over frames.
FreeCalendarPageParts BuildFreeCalendarPage(Engine::GameObject* page, StartLists& start);

// The HUD button (for a side column) that opens the store on the calendar's tab, with the time left
// until the next claim, or that a claim is ready; its countdown binds with the immediate list.
Engine::UI::Button* BuildFreeCalendarButton(Engine::GameObject* canvas, Pelm::UI::Windows::Window* store,
                                            Pelm::UI::SwitchableTabItem* calendarTab, StartLists& start);

}  // namespace Game::Scenes
