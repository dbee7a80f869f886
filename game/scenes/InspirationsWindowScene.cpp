/*
 * Builds the inspiration window on a canvas: a strip of slots for what runs now, and below it a
 * scrolled list with buttons to buy and use. Slots and rows are not made at once; the two pages
 * get templates, functions that build the next slot or row under the parent they are called with.
 * In both, a switch swaps two views that share one place, and a timer component links the item
 * that holds it with the label that shows the time.
 */
#include "game/scenes/InspirationsWindowScene.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "framework/localization/LocalizedTmp.h"
#include "framework/ui/layout/VerticalLayoutGroupDisplay.h"
#include "framework/ui/purchased/IntBuyButton.h"
#include "framework/ui/switches/ButtonSwitch.h"
#include "framework/ui/switches/State.h"
#include "framework/ui/timers/TimerDisplay.h"
#include "framework/ui/timers/TimerTimeDisplay.h"
#include "game/scenes/SceneKit.h"
#include "game/ui/windows/inspirations/ActiveInspirationPage.h"
#include "game/ui/windows/inspirations/InspirationWindow.h"

namespace Game::Scenes {

namespace {

using Engine::GameObject;
using Engine::Vector2;
using Kit::Area;
using Kit::FormattedLabel;
using Kit::Label;
using Pelm::Switches::Common::Switch;
using namespace Game::UI::Windows::Inspirations;

// The parts stack down a panel that reaches from 850 to -850: the slots' area covers 695 to 425
// and the list 400 to -750, which leaves 25 between them and 100 at the bottom.
constexpr Vector2 kPanelSize{1000, 1700};
constexpr Vector2 kSlotSize{170, 210};
constexpr float kSlotStep = 185;
constexpr float kSlotsY = 560;
constexpr Vector2 kRowSize{940, 200};
constexpr Vector2 kListSize{940, 1150};
constexpr float kListY = -175;
const char* const kFreeFlag = "Icons/Inspirations/free";

// The time left of the bound timer, on a label that shows only while something runs.
GameObject* TimeLeft(GameObject* parent, Pelm::Timer::Display::TimerDisplay* timer, const std::string& key,
                     Vector2 size, Vector2 position, float fontSize) {
    auto* label = FormattedLabel(parent, "TimeLeft", key, size, position, fontSize);
    auto* display = label->gameObject()->AddComponent<Pelm::Time::Timer::UI::TimerTimeDisplay>();
    // The label does not know the item: the item and this display share the timer, and the display
    // writes the time into the label.
    display->SetTimerDisplay(timer);
    display->SetTimerRenderer(label);
    display->SetTimeFormatType(Pelm::Time::TimeFormat::TwoValuesWithText);
    return label->gameObject();
}

// One slot, built inactive: the running inspiration's icon and time left, or the free flag.
ActiveInspirationItem* Slot(GameObject* parent, int index) {
    // The slot with index Maximum / 2 stands at the centre and its neighbours 185 to either side,
    // so slots 170 wide keep 15 between them.
    const float x = kSlotStep * static_cast<float>(index - Game::ActiveInspiration::Maximum / 2);
    GameObject* object = Area(parent, "Slot" + std::to_string(index + 1), kSlotSize, {x, 0});
    object->SetActive(false);
    Kit::Panel(object, "UI/panel_dark", false);
    auto* item = object->AddComponent<ActiveInspirationItem>();
    item->SetFreeFlag(kFreeFlag);
    item->SetIcon(Kit::Icon(object, {120, 120}, {0, 28}));
    auto* timer = object->AddComponent<Pelm::Timer::Display::TimerDisplay>();
    item->SetTimer(timer);
    GameObject* left = TimeLeft(object, timer, "inspirations.slot.time_left", {160, 44}, {0, -70}, 26);
    auto* free = Label(object, "Free", "inspirations.slot.free", {160, 44}, {0, -70}, 26);
    auto* freeSwitch = object->AddComponent<Switch>();
    // Both captions stand at -70, so one switch governs both: on shows the free label, off shows
    // the time left, which the added true marks as the reverse case.
    Kit::ShowWhile(object, freeSwitch, {{free->gameObject()}, {left, true}});
    item->SetFreeSwitch(freeSwitch);
    return item;
}

// One inspiration's row, built inactive and named by its place in the list; the list draws its content ("Main") while it is in view.
InspirationItem* Row(GameObject* parent, int index) {
    // ListRow fills this in, so it can be used only after that call. Parts put on the row itself
    // would not be hidden with the content.
    GameObject* main = nullptr;
    auto* item = Kit::ListRow<InspirationItem>(parent, "Inspiration" + std::to_string(index + 1), kRowSize, main);
    // Across the row's 940 units the icon covers -450 to -320, the texts -315 to 155 and the
    // buttons 245 to 465.
    item->SetIcon(Kit::Icon(main, {130, 130}, {-385, 0}));
    item->SetName(Label(main, "Name", "", {470, 56}, {-80, 62}, 40));
    item->SetDescription(FormattedLabel(main, "Description", "", {470, 50}, {-80, 5}, 30));

    // The stock, or that there is none.
    auto* inStock = FormattedLabel(main, "InStock", "inspirations.in_stock", {470, 44}, {-80, -55}, 30);
    auto* noStock = Label(main, "NoStock", "inspirations.no_stock", {470, 44}, {-80, -55}, 30);
    auto* stocked = main->AddComponent<Switch>();
    Kit::ShowWhile(main, stocked, {{inStock->gameObject()}, {noStock->gameObject(), true}});
    item->SetInStock(inStock);
    item->SetInStockAvailableSwitch(stocked);

    // The buttons, or the time left while it runs.
    GameObject* buttons = Area(main, "Buttons", {220, 190}, {355, 0});
    Engine::UI::Button* buyPress = Kit::ButtonAt(buttons, "Buy", "UI/button", {210, 84}, {0, 45});
    auto* buy = buyPress->gameObject()->AddComponent<Pelm::Common::Purchased::IntBuyButton>();
    buy->SetButton(buyPress);
    Label(buyPress->gameObject(), "Label", "inspirations.buy", {150, 40}, {-20, 18}, 28);
    Kit::Icon(buyPress->gameObject(), {34, 34}, {75, -18}, "Icons/Currencies/gem");
    buy->SetPriceTmp(Kit::TextOn(Area(buyPress->gameObject(), "Price", {140, 36}, {-20, -18}), 28));
    Kit::PressableWhile(buyPress, buy);
    item->SetBuyButton(buy);

    Engine::UI::Button* usePress =
        Kit::ButtonAt(buttons, "Use", "UI/button_blue", {210, 72}, {0, -50}, "inspirations.use");
    auto* use = usePress->gameObject()->AddComponent<Pelm::Switches::ButtonSwitch>();
    use->SetButton(usePress);
    Kit::PressableWhile(usePress, use);
    item->SetUseButton(use);

    auto* timer = main->AddComponent<Pelm::Timer::Display::TimerDisplay>();
    item->SetTimerDisplay(timer);
    GameObject* running = Area(main, "Running", {220, 190}, {355, 0});
    Label(running, "Label", "inspirations.running", {210, 50}, {0, 35}, 32);
    TimeLeft(running, timer, "inspirations.time_left", {210, 50}, {0, -25}, 30);
    auto* using_ = main->AddComponent<Switch>();
    // Set before the views are tied to it, so a new row starts with its buttons shown and the
    // running panel hidden; both take the same 220 by 190 area.
    using_->SetState(false);
    Kit::ShowWhile(main, using_, {{running}, {buttons, true}});
    item->SetUsingSwitch(using_);
    return item;
}

}  // namespace

InspirationsWindowScene BuildInspirationsWindow(GameObject* canvas, StartLists& start) {
    Kit::WindowFrame frame = Kit::CenteredWindow(canvas, "InspirationWindow", "inspirations.title", kPanelSize);
    auto* window = frame.object->AddComponent<InspirationWindow>();
    window->SetCloseButtons({frame.close});

    GameObject* slots = Area(frame.panel, "Active", {kPanelSize.x, kSlotSize.y + 60}, {0, kSlotsY});
    Label(slots, "Caption", "inspirations.active", {900, 50}, {0, kSlotSize.y / 2 + 5}, 34);
    GameObject* slotParent = Area(slots, "Slots", {kPanelSize.x, kSlotSize.y}, {0, -25});
    auto* active = slots->AddComponent<ActiveInspirationPage>();
    active->SetSlotParent(slotParent);
    int built = 0;
    // The counter is copied into the function, which outlives this call, and mutable lets that
    // copy count on: the first call builds Slot1, the second Slot2. The local variable itself
    // stays 0.
    active->SetSlotTemplate([built](GameObject* parent) mutable { return Slot(parent, built++); });

    GameObject* rows = Area(frame.panel, "Inspirations", kListSize, {0, kListY});
    const Kit::ScrolledList list = Kit::ScrollList(rows, "List", kListSize, {0, 0}, 12);
    auto* page = rows->AddComponent<InspirationPage>();
    page->SetRowParent(list.content);
    page->SetLayoutGroup(list.list);
    int rowsBuilt = 0;
    page->SetRowTemplate([rowsBuilt](GameObject* parent) mutable { return Row(parent, rowsBuilt++); });

    window->SetActiveInspirationPage(active);
    window->SetInspirationPage(page);
    // Done after slots and list are added, because a later sibling is drawn over earlier ones and
    // this panel has to come last.
    frame.blockPanel->transform()->SetAsLastSibling();

    // Size and place hold only until the button is moved to a HUD column, where PlaceSideButton
    // sets both anew.
    Engine::UI::Button* open =
        Kit::WindowOpenButton(canvas, "OpenInspirations", {160, 110}, {0, -870}, "inspirations.open", window);

    // Of the window and its pages the window alone is listed for the start, since it holds both;
    // the page of slots is listed for teardown by itself.
    start.Spread.push_back(window);
    start.Destroyable.push_back(active);
    return {window, open};
}

}  // namespace Game::Scenes
