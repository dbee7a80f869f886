/*
 * Builds the free calendar's two pieces of UI: the store page, with the day to claim above the
 * list of days, and the HUD button that leads to it. Both builders hide their object, add
 * components and hand them their fields, and only then bring back its shown state, so nothing
 * wakes half set up. In each, one timer display drives both the countdown text and the switch
 * between waiting and ready content. Components that need a start call are queued in the caller's
 * StartLists, not started here.
 */
#include "game/scenes/FreeCalendarStoreScene.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "framework/localization/LocalizedTmp.h"
#include "framework/ui/ads/AdsButtonsState.h"
#include "framework/ui/purchased/FreePurchaseButton.h"
#include "framework/ui/switches/State.h"
#include "framework/ui/switches/states/TimerActivityState.h"
#include "framework/ui/timers/TimerDisplay.h"
#include "framework/ui/timers/TimerTimeDisplay.h"
#include "game/scenes/SceneKit.h"
#include "game/ui/store/freerewards/FreeCalendarChecker.h"
#include "game/ui/store/freerewards/FreeCalendarOpener.h"
#include "game/ui/store/freerewards/FreeCalendarPage.h"

namespace Game::Scenes {

namespace {

using Engine::GameObject;
using Engine::Vector2;
using Kit::Area;
using Kit::FormattedLabel;
using Kit::Label;
using namespace Game::Purchasing::UI;

// Measured from the page's centre, this panel spans 230 to 630 in height (430 plus or minus 200)
// and the list spans -610 to 210. That leaves a gap of 20 between them and fits a page 1280 high,
// 640 each way. A change to one height or position has to be matched in the other.
constexpr Vector2 kCurrentSize{900, 400};
constexpr float kCurrentY = 430;
constexpr Vector2 kListSize{900, 820};
constexpr float kListY = -200;
constexpr Vector2 kRowSize{900, 110};

// One day of the cycle, built inactive; the list draws its content ("Main") while it is in view.
FreeCalendarItem* DayRow(GameObject* parent) {
    GameObject* main = nullptr;
    auto* item = Kit::ListRow<FreeCalendarItem>(parent, "Day", kRowSize, main);
    item->SetIcon(Kit::Icon(main, {84, 84}, {-380, 0}));
    item->SetDay(FormattedLabel(main, "Number", "store.calendar.day", {260, 70}, {-190, 0}, 38));
    item->SetCount(FormattedLabel(main, "Count", "store.calendar.count", {220, 70}, {90, 0}, 38));
    // The switch sits on the row itself, not on `main`, which comes and goes with scrolling, so
    // the received state does not hang on the row being in view. It starts off, which keeps the
    // mark hidden until the state is turned on.
    auto* received = item->gameObject()->AddComponent<Pelm::Switches::Common::Switch>();
    received->SetState(false);
    auto* mark = Label(main, "Received", "store.calendar.received", {220, 70}, {320, 0}, 34);
    Kit::ShowWhile(main, received, {{mark->gameObject()}});
    item->SetReceivedSwitch(received);
    return item;
}

FreeCalendarCurrentItem* CurrentItem(GameObject* page) {
    GameObject* object = Area(page, "Current", kCurrentSize, {0, kCurrentY});
    Kit::Panel(object, "UI/panel_dark", false);
    auto* item = object->AddComponent<FreeCalendarCurrentItem>();
    item->SetIcon(Kit::Icon(object, {150, 150}, {-330, 50}));
    item->SetDay(FormattedLabel(object, "Number", "store.calendar.day", {220, 60}, {-330, -80}, 36));
    item->SetRewardFormatted(FormattedLabel(object, "Reward", "", {560, 110}, {110, 110}, 40));

    // One timer display serves three readers: the item, the state that tells waiting from idle,
    // and the countdown label. They have to share this instance, or the text and the buttons could
    // disagree about whether the wait is over.
    auto* timer = object->AddComponent<Pelm::Timer::Display::TimerDisplay>();
    item->SetTimerDisplay(timer);
    auto* waiting = object->AddComponent<Pelm::Switches::States::TimerActivityState>();
    waiting->SetTimerDisplay(timer);
    auto* left = FormattedLabel(object, "TimeLeft", "store.calendar.next", {560, 70}, {110, -10}, 36);
    auto* countdown = left->gameObject()->AddComponent<Pelm::Time::Timer::UI::TimerTimeDisplay>();
    countdown->SetTimerDisplay(timer);
    countdown->SetTimerRenderer(left);
    countdown->SetTimeFormatType(Pelm::Time::TimeFormat::TwoValuesWithText);

    // The claim and the doubled claim, offered only while the cooldown is idle.
    Engine::UI::Button* take =
        Kit::ButtonAt(object, "Receive", "UI/button", {260, 110}, {-20, -120}, "store.calendar.receive");
    // The item is given this wrapper, not the plain button, so a press on the claim goes through
    // the free-purchase component.
    auto* free = take->gameObject()->AddComponent<Pelm::Common::Purchased::FreePurchaseButton>();
    free->SetFreeButton(take);
    item->SetReceiveButton(free);
    Engine::UI::Button* twice = Kit::ButtonAt(object, "Double", "UI/button_blue", {300, 110}, {270, -120});
    auto* ads = Kit::AdFaces(twice, "store.calendar.double", {280, 100}, {0, 0}, 32);
    Kit::PressableWhile(twice, ads);
    item->SetAdsWatching(ads);
    // An entry marked `true` is inverted: the label shows while the timer runs, both buttons while
    // it does not. The two groups therefore alternate.
    Kit::ShowWhile(object, waiting,
                   {{left->gameObject()}, {take->gameObject(), true}, {twice->gameObject(), true}});
    return item;
}

}  // namespace

FreeCalendarPageParts BuildFreeCalendarPage(GameObject* page, StartLists& start) {
    FreeCalendarPageParts parts;
    // Every component gets its fields before it wakes, also on a page that is shown.
    const bool wasActive = page->activeSelf();
    // On a page that is already hidden this changes nothing; on a shown one it holds back the
    // waking of everything added below.
    page->SetActive(false);
    parts.current = CurrentItem(page);
    parts.page = page->AddComponent<FreeCalendarPage>();
    const Kit::ScrolledList list = Kit::ScrollList(page, "Days", kListSize, {0, kListY}, 10);
    parts.page->SetParentItems(list.content);
    parts.page->SetLayoutGroup(list.list);
    // Passes the function, not a finished row, so the page can build as many rows as its list
    // needs.
    parts.page->SetItemTemplate(DayRow);
    start.Spread.push_back(parts.page);
    start.Spread.push_back(parts.current);
    start.Destroyable.push_back(parts.page);
    start.Destroyable.push_back(parts.current);
    // A page that came in shown wakes its new components here; one that came in hidden stays
    // hidden, and they wait until something shows it.
    page->SetActive(wasActive);
    return parts;
}

Engine::UI::Button* BuildFreeCalendarButton(GameObject* canvas, Pelm::UI::Windows::Window* store,
                                            Pelm::UI::SwitchableTabItem* calendarTab, StartLists& start) {
    Engine::UI::Button* button = Kit::ButtonAt(canvas, "OpenFreeCalendar", "UI/button_blue", {120, 120}, {0, 0});
    GameObject* object = button->gameObject();
    // Hidden while the fields are set, as the page is, but always shown at the end, since the
    // button is created here and has no earlier state to restore.
    object->SetActive(false);
    object->transform()->SetAsFirstSibling();
    Kit::Icon(object, {64, 64}, {0, 24}, "Icons/Currencies/gem");
    auto* timer = object->AddComponent<Pelm::Timer::Display::TimerDisplay>();
    auto* waiting = object->AddComponent<Pelm::Switches::States::TimerActivityState>();
    waiting->SetTimerDisplay(timer);
    auto* left = FormattedLabel(object, "TimeLeft", "store.calendar.button_time", {116, 36}, {0, -36}, 24);
    auto* countdown = left->gameObject()->AddComponent<Pelm::Time::Timer::UI::TimerTimeDisplay>();
    countdown->SetTimerDisplay(timer);
    countdown->SetTimerRenderer(left);
    countdown->SetTimeFormatType(Pelm::Time::TimeFormat::TwoValuesWithText);
    auto* ready = Label(object, "Ready", "store.calendar.ready", {116, 36}, {0, -36}, 26);
    // Both labels occupy the same box at (0, -36), so just one may show at a time: the countdown
    // while the timer runs, the ready text otherwise.
    Kit::ShowWhile(object, waiting, {{left->gameObject()}, {ready->gameObject(), true}});

    auto* checker = object->AddComponent<FreeCalendarChecker>();
    // The checker gets the same timer display as the state and the countdown, so whatever it binds
    // there reaches both of them.
    checker->SetTimerDisplay(timer);
    auto* opener = object->AddComponent<FreeCalendarOpener>();
    opener->SetWindow(store);
    opener->SetTabItem(calendarTab);
    opener->SetButton(button);
    start.Immediate.push_back(checker);
    object->SetActive(true);
    return button;
}

}  // namespace Game::Scenes
