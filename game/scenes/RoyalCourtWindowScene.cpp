/*
 * Builds the royal court window and the button that opens it, and hands both back.
 * BuildRoyalCourtWindow makes the frame, gives the window a parent for its rows and passes
 * PositionRow itself as the row template instead of calling it. PositionRow wires one row: the
 * parts go to the item through setters, and two switches, hired and infinity, decide which of them
 * are seen. The item gets those switches too, so flipping them is enough to change the row's look.
 */
#include "game/scenes/RoyalCourtWindowScene.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "framework/localization/LocalizedTmp.h"
#include "framework/time/TimeFormat.h"
#include "framework/ui/purchased/DoubleBuyButton.h"
#include "framework/ui/switches/State.h"
#include "framework/ui/timers/TimerDisplay.h"
#include "framework/ui/timers/TimerTimeDisplay.h"
#include "game/scenes/SceneKit.h"
#include "game/ui/royalcourt/RoyalCourtWindow.h"

namespace Game::Scenes {

namespace {

using Engine::GameObject;
using Engine::Vector2;
using Kit::Area;
using Kit::FormattedLabel;
using Kit::Label;
using Pelm::Switches::Common::Switch;
using namespace Game::UI::Windows::RoyalCourt;

constexpr Vector2 kPanelSize{1000, 1700};
constexpr Vector2 kRowSize{940, 330};
constexpr float kRowSpacing = 24;
constexpr Vector2 kTimeSize{560, 50};
// HireTime, TimeLeft and Forever share this one place, so the switches must leave a single one of
// them showing.
constexpr Vector2 kTimePosition{-110, -125};

RoyalCourtPositionItem* PositionRow(GameObject* parent) {
    GameObject* object = Kit::Child("Position", parent, true);
    // Off before any component is added, so the item and the toggles have their fields before they
    // are enabled; the row is returned still off.
    object->SetActive(false);
    Kit::Place(object, kRowSize, {0, 0});
    Kit::Panel(object, "UI/panel_dark", false);
    auto* item = object->AddComponent<RoyalCourtPositionItem>();
    item->SetNameDisplay(Label(object, "Name", "", {600, 64}, {-110, 120}, 44));
    Engine::UI::Image* icon = Kit::Icon(object, {150, 150}, {-370, 10});
    item->SetIcon(icon);
    Engine::UI::Text* bonuses = Kit::TextOn(Area(object, "Bonuses", {540, 150}, {-10, 10}), 32);
    item->SetBonusesDisplay(bonuses);

    // Without a master the row tells how long a hire lasts; with one, how long it still serves.
    auto* hireTime = FormattedLabel(object, "HireTime", "royal_court.hire_time", kTimeSize, kTimePosition, 32);
    item->SetTimeTimerDisplay(hireTime);
    auto* timer = object->AddComponent<Pelm::Timer::Display::TimerDisplay>();
    item->SetTimerDisplay(timer);
    auto* left = FormattedLabel(object, "TimeLeft", "royal_court.left", kTimeSize, kTimePosition, 32);
    auto* countdown = left->gameObject()->AddComponent<Pelm::Time::Timer::UI::TimerTimeDisplay>();
    countdown->SetTimerDisplay(timer);
    countdown->SetTimerRenderer(left);
    countdown->SetTimeFormatType(Pelm::Time::TimeFormat::TwoValuesWithText);
    auto* forever = Label(object, "Forever", "royal_court.forever", kTimeSize, kTimePosition, 32);

    Engine::UI::Button* press = Kit::ButtonAt(object, "Hire", "UI/button", {280, 110}, {310, -100});
    auto* hire = press->gameObject()->AddComponent<Pelm::Common::Purchased::DoubleBuyButton>();
    hire->SetButton(press);
    Label(press->gameObject(), "Label", "royal_court.hire", {260, 44}, {0, 22}, 32);
    hire->SetPriceTmp(Kit::TextOn(Area(press->gameObject(), "Price", {260, 44}, {0, -24}), 32));
    Kit::PressableWhile(press, hire);
    item->SetHireButton(hire);

    auto* hired = object->AddComponent<Switch>();
    hired->SetState(false);
    auto* infinity = object->AddComponent<Switch>();
    infinity->SetState(false);
    // On while hired is on and infinity is off. With both on, the reversed condition fails, so
    // TimeLeft hides and Forever shows. Forever looks at infinity alone: turn infinity on only
    // together with hired, or Forever would overlap HireTime.
    auto* timed = object->AddComponent<Kit::AllOn>();
    timed->Set({{hired}, {infinity, true}});
    // The hire button is out of reach while a master serves.
    Kit::ShowWhile(object, hired,
                   {{icon->gameObject()}, {hireTime->gameObject(), true}, {press->gameObject(), true}});
    // The toggles sit on the row, not on what they hide, since a hidden host stops following its
    // flag.
    Kit::ShowWhile(object, timed, {{left->gameObject()}});
    Kit::ShowWhile(object, infinity, {{forever->gameObject()}});
    item->SetHiredSwitch(hired);
    item->SetInfinitySwitch(infinity);
    return item;
}

}  // namespace

RoyalCourtWindowScene BuildRoyalCourtWindow(GameObject* canvas, StartLists& start, Switch* afterFirstPrestige) {
    Kit::WindowFrame frame = Kit::CenteredWindow(canvas, "RoyalCourtWindow", "royal_court.title", kPanelSize);
    auto* window = frame.object->AddComponent<RoyalCourtWindow>();
    window->SetCloseButtons({frame.close});

    // Four rows and three gaps take 4 * 330 + 3 * 24 = 1392 units; centred at -60 they span 636
    // down to -756, below the title's lower edge at 735.
    GameObject* positions = Area(frame.panel, "Positions", {kRowSize.x, 4 * kRowSize.y + 3 * kRowSpacing}, {0, -60});
    Kit::StackDown(positions, kRowSpacing);
    window->SetParentItems(positions);
    window->SetItemTemplate(PositionRow);
    frame.blockPanel->transform()->SetAsLastSibling();

    Engine::UI::Button* open =
        Kit::WindowOpenButton(canvas, "OpenRoyalCourt", {120, 120}, {0, 0}, "royal_court.open", window);
    // Hosted by the switch's object: on the button itself the toggle would stop listening once it
    // had hidden it. Without a switch the button stays shown.
    if (afterFirstPrestige) Kit::ShowWhile(afterFirstPrestige->gameObject(), afterFirstPrestige, {{open->gameObject()}});

    start.Spread.push_back(window);
    return {window, open};
}

}  // namespace Game::Scenes
