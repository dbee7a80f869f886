/*
 * Builds the order windows, their row templates and the HUD entry, and wires them together through
 * setters. BuildOrderWindows drives it all and collects the results in one OrderWindows struct,
 * which the later builders read, so a window must exist before another that refers to it is built.
 * Rows are not created here: the windows and pages receive builder functions such as RewardRow or
 * FactoryRow together with the parent object the rows belong under. Components that need starting
 * or teardown are appended to the caller's StartLists along the way. BuildOrderFactorySelector
 * stands apart and needs the finished factory window.
 */
#include "game/scenes/OrderWindowsScene.h"

#include <string>
#include <vector>

#include "config/common/ConfigAssets.h"
#include "config/orders/OrderFactoryConfig.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "framework/localization/LocalizedTmp.h"
#include "framework/ui/progress/ImageFillProgressBar.h"
#include "framework/ui/purchased/IntBuyButton.h"
#include "framework/ui/switches/ButtonSwitch.h"
#include "framework/ui/switches/State.h"
#include "framework/ui/tabs/SwitchableTabItem.h"
#include "framework/ui/tabs/SwitchableTabs.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/StaffWindowsScene.h"
#include "game/ui/widgets/InvestmentProductItem.h"
#include "game/ui/widgets/MultipleInvestButton.h"
#include "game/ui/widgets/ProgressTimerDisplay.h"
#include "game/ui/widgets/StandartMultiplier.h"
#include "game/ui/windows/orders/OrderFactoryWindow.h"
#include "game/ui/windows/orders/OrderManagerPage.h"
#include "game/ui/windows/orders/OrderManagersWindow.h"
#include "game/ui/windows/orders/OrdersEntry.h"
#include "game/ui/windows/orders/OrdersWindow.h"
#include "game/ui/windows/rewards/RewardWindows.h"
#include "game/ui/world/OrderFactorySelector.h"

namespace Game::Scenes {

namespace {

using Engine::GameObject;
using Engine::Vector2;
using Kit::Area;
using Kit::Child;
using Kit::FormattedLabel;
using Kit::Label;
using Kit::Place;
using Kit::RectOf;
using Kit::Stretch;
using Pelm::Switches::Common::Switch;
namespace Windows = Game::UI::Windows;

constexpr Vector2 kPanelSize{1000, 1660};
constexpr Vector2 kPageSize{960, 1320};
// Counted from the panel's centre, a page 1320 high then reaches from 510 down to -810. That keeps
// it below the tabs, whose lower edge is at 590, and 20 above the panel's bottom at -830.
constexpr float kPageY = -150;
constexpr Vector2 kWideButton{420, 120};
constexpr Vector2 kRequirementSize{940, 118};
constexpr Vector2 kFactoryRowSize{940, 250};
constexpr Vector2 kRewardRowSize{860, 120};
// One row of 120 plus a gap of 10. RewardsWindow derives the column's spacing from the difference,
// so this must not fall below the height in kRewardRowSize.
constexpr int kRewardRowStep = 130;
constexpr int kMostRewardRows = 4;
// The reward panels: the title band above the rows and the confirmation band below them.
constexpr int kRewardTop = 160;
constexpr int kRewardBottom = 200;
// The preview has no confirmation button, so it needs just a margin here instead of the full band.
constexpr int kPreviewBottom = 50;
constexpr int kLockColumns = 4;
constexpr Vector2 kLockItemSize{200, 220};

// Keeps the object at the top (or bottom) edge of its parent, whatever the parent's height.
void PinTo(GameObject* object, float edge, Vector2 position) {
    // An edge of 0 means the bottom and 1 the top. Both anchors get the same point, so the object
    // keeps its size and the position counts from that edge: {0, -80} at edge 1 is 80 below the
    // top.
    Engine::RectTransform* rect = RectOf(object);
    rect->SetAnchorMin({0.5f, edge});
    rect->SetAnchorMax({0.5f, edge});
    rect->SetAnchoredPosition(position);
}

// ---- reward windows ----

Windows::RewardOfferItem* RewardRow(GameObject* parent) {
    // Serves as the item template of both reward windows. The row comes back inactive, so whoever
    // calls this has to fill it and switch it on.
    GameObject* object = Child("Reward", parent, true);
    object->SetActive(false);
    Place(object, kRewardRowSize, {0, 0});
    Kit::Panel(object, "UI/panel_dark", false);
    auto* item = object->AddComponent<Windows::RewardOfferItem>();
    item->SetIconImage(Kit::Icon(object, {96, 96}, {-360, 0}));
    item->SetDescriptionLabel(FormattedLabel(object, "Description", "", {680, 90}, {60, 0}, 40));
    return item;
}

// The frame, its rows in a scrolled column between the title band and the bottom band, and the heights.
template <class Window>
Window* RewardsWindow(GameObject* canvas, const char* name, const char* titleKey, int bottom,
                      Kit::WindowFrame& frame) {
    // The height with exactly one row in view: 160 + 130 + 200 = 490 for the reward window and 160
    // + 130 + 50 = 340 for the preview. The window gets this value again below, together with the
    // step for a row and the limit on visible rows.
    const int base = kRewardTop + kRewardRowStep + bottom;
    frame = Kit::CenteredWindow(canvas, name, titleKey, {kRewardRowSize.x + 80, static_cast<float>(base)});
    auto* window = frame.object->AddComponent<Window>();
    window->SetCloseButtons({frame.close});
    // The title and the close button hang on the top edge because the window is given the panel
    // and its height settings, so the height built here is not final. With a panel 940 wide, the
    // close button's x is 470 - 65 = 405.
    PinTo(frame.title->gameObject(), 1, {0, -80});
    PinTo(frame.close->gameObject(), 1, {(kRewardRowSize.x + 80) / 2 - 65, -65});

    GameObject* viewport = Child("Items", frame.panel, true);
    Engine::RectTransform* rect = RectOf(viewport);
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    // The viewport stretches with the panel, less both bands, and is shifted by half their
    // difference. For the reward window at 490 the height is 490 - 360 = 130 and the shift is (200
    // - 160) / 2 = 20, which leaves 160 free above and 200 below. For the preview the shift is
    // -55.
    rect->SetSizeDelta({-80, -static_cast<float>(kRewardTop + bottom)});
    rect->SetAnchoredPosition({0, static_cast<float>(bottom - kRewardTop) / 2});
    viewport->AddComponent<Engine::UI::RectMask2D>();
    auto* scroll = viewport->AddComponent<Engine::UI::ScrollRect>();
    scroll->SetHorizontal(false);
    scroll->SetMovementType(Engine::UI::ScrollRect::MovementType::Clamped);
    GameObject* content = Child("Content", viewport, true);
    Engine::RectTransform* contentRect = RectOf(content);
    // The column hangs from the viewport's top edge and has its pivot there, so added rows extend
    // it downwards and the first row stays in place. The zero size delta gives it the viewport's
    // width.
    contentRect->SetAnchorMin({0, 1});
    contentRect->SetAnchorMax({1, 1});
    contentRect->SetPivot({0.5f, 1});
    contentRect->SetSizeDelta({0, 0});
    Kit::StackDown(content, static_cast<float>(kRewardRowStep) - kRewardRowSize.y);
    // The column's height follows its stacked rows. Without this it would keep the height of 0 set
    // above and the scroll view would have no extent to scroll through.
    content->AddComponent<Engine::UI::ContentSizeFitter>()->SetVerticalFit(
        Engine::UI::ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetContent(contentRect);
    scroll->SetViewport(rect);

    // The window gets the builder function itself, not a finished row, so each reward can have a
    // row of its own under the content object.
    window->SetItemTemplate(RewardRow);
    window->SetParentItems(content);
    window->SetMainPanel(frame.panel);
    window->SetBaseHeight(base);
    window->SetHeightPerItem(kRewardRowStep);
    window->SetMaxVisibleItems(kMostRewardRows);
    return window;
}

// ---- the order page ----

Game::UI::InvestmentProductItem* RequirementRow(GameObject* parent) {
    GameObject* object = Child("Requirement", parent, true);
    // Rows start inactive, so an unfilled requirement does not show up in the page's stack.
    object->SetActive(false);
    Place(object, kRequirementSize, {0, 0});
    Kit::Panel(object, "UI/panel", false);
    auto* row = object->AddComponent<Game::UI::InvestmentProductItem>();
    row->SetIcon(Kit::Icon(object, {96, 96}, {-400, 0}));
    row->SetName(Label(object, "Name", "", {330, 46}, {-165, 28}, 38));
    row->SetInStock(FormattedLabel(object, "InStock", "order.in_stock", {330, 40}, {-165, -28}, 30));
    row->SetInvested(FormattedLabel(object, "Invested", "order.invested", {200, 40}, {100, 28}, 30));
    row->SetRequiredInvested(FormattedLabel(object, "Required", "order.required", {200, 40}, {100, -28}, 30));

    Engine::UI::Button* investPress = Kit::ButtonAt(object, "Invest", "UI/button", {210, 96}, {345, 0});
    auto* invest = investPress->gameObject()->AddComponent<Game::UI::MultipleInvestButton>();
    invest->SetButton(investPress);
    invest->SetMultiplierDisplay(
        FormattedLabel(investPress->gameObject(), "Amount", "order.invest", {190, 80}, {0, 0}));
    row->SetInvestButton(invest);
    auto* filled = Label(object, "Filled", "order.filled", {210, 96}, {345, 0}, 36);
    // On while the requirement still misses units: the invest button, else the filled mark.
    auto* missing = object->AddComponent<Switch>();
    row->SetInvestedSwitch(missing);
    // The flag in each pair inverts it: false shows the object while the switch is on, true while
    // it is off. The button and the mark share one spot at x 345, so exactly one of them may be
    // visible.
    Kit::ActivityToggle(object, missing, {{investPress->gameObject(), false}, {filled->gameObject(), true}});
    return row;
}

// The two reward windows are read from the struct as plain pointers, so both must be built before
// this runs; setting them in the struct later would not reach the page.
Windows::ProductionOrderPage* OrderPage(GameObject* page, const OrderWindows& windows) {
    auto* orderPage = page->AddComponent<Windows::ProductionOrderPage>();
    orderPage->SetOrderNumber(FormattedLabel(page, "OrderNumber", "order.number", {520, 70}, {-200, 600}, 48));
    orderPage->SetMultiplier(Kit::StepSelector(page, "StepSelector", {200, 80}, {360, 600}, "UI/button_grey"));

    GameObject* items = Area(page, "Items", {kRequirementSize.x, 1000}, {0, 40});
    // A requirement row is 118 high and the gap is 7. Eight rows take 8 * 118 + 7 * 7 = 993 of the
    // area's 1000, so a ninth would run out of it towards the buttons below.
    Kit::StackDown(items, 7);
    orderPage->SetParentItems(items);
    orderPage->SetItemTemplate(RequirementRow);

    orderPage->SetRewardPreviewButton(
        Kit::ButtonAt(page, "Rewards", "UI/button_blue", kWideButton, {-230, -590}, "order.rewards"));
    Engine::UI::Button* sendPress = Kit::ButtonAt(page, "Send", "UI/button", kWideButton, {230, -590}, "order.send");
    auto* send = sendPress->gameObject()->AddComponent<Pelm::Switches::ButtonSwitch>();
    send->SetButton(sendPress);
    // The same component is the page's send button and the state that decides whether the press is
    // accepted, so the page can open or block sending through the one object it holds.
    Kit::PressableWhile(sendPress, send);
    orderPage->SetSendButton(send);
    orderPage->SetRewardWindow(windows.reward);
    orderPage->SetRewardPreviewWindow(windows.rewardPreview);
    return orderPage;
}

// ---- the manager page ----

Windows::OrderManagerInfoDisplay* InfoDisplay(GameObject* part) {
    // Everything is placed under the part that is passed in, which ManagerPage shows and hides as
    // a whole. The display itself therefore needs no handling for an empty slot.
    auto* display = part->AddComponent<Windows::OrderManagerInfoDisplay>();
    display->SetIcon(Kit::Icon(part, {220, 220}, {-330, 470}));
    display->SetName(Label(part, "Name", "", {520, 60}, {110, 550}, 44));
    display->SetLevel(FormattedLabel(part, "Level", "factory.staff.level", {520, 50}, {110, 490}, 34));
    display->SetProductVolume(
        FormattedLabel(part, "ProductVolume", "order.manager.volume", {520, 50}, {110, 435}, 34));

    GameObject* progress = Area(part, "Progress", {520, 50}, {110, 375});
    Kit::Panel(progress, "UI/bar_back", false);
    auto* timer = progress->AddComponent<Game::UI::ProgressTimerDisplay>();
    timer->SetProgressBar(Kit::FillBar(progress));
    timer->SetProgressText(FormattedLabel(progress, "Left", "expedition.manager.left", {500, 44}, {0, 0}, 30));
    display->SetProgressTimerDisplay(timer);

    Engine::UI::Button* press = Kit::ButtonAt(part, "ChangeWorking", "UI/button_blue", {420, 110}, {0, 270});
    auto* change = press->gameObject()->AddComponent<Pelm::Switches::ButtonSwitch>();
    change->SetButton(press);
    display->SetChangeWorkingButton(change);
    // Pause and Resume fill the same rectangle on one button, and the toggle below gives them
    // opposite flags. While the state is on, Resume and the Paused mark show and Pause is hidden;
    // while it is off, just Pause shows.
    auto* pause = Label(press->gameObject(), "Pause", "expedition.manager.pause", {400, 90}, {0, 0});
    auto* resume = Label(press->gameObject(), "Resume", "expedition.manager.resume", {400, 90}, {0, 0});
    auto* pausedMark = Label(part, "Paused", "expedition.manager.paused", {220, 50}, {-330, 330}, 34);
    // The button's state is on while the manager rests.
    Kit::ActivityToggle(part, change,
                        {{resume->gameObject(), false}, {pause->gameObject(), true}, {pausedMark->gameObject(), false}});
    return display;
}

Windows::OrderManagerLevelDisplay* LevelPanel(GameObject* parent) {
    GameObject* object = Area(parent, "LevelProgress", {900, 240}, {0, -250});
    Kit::Panel(object, "UI/panel_dark", false);
    auto* panel = object->AddComponent<Windows::OrderManagerLevelDisplay>();
    panel->SetLevel(FormattedLabel(object, "Level", "factory.staff.level", {380, 60}, {-230, 70}));
    panel->SetExperience(FormattedLabel(object, "Experience", "factory.staff.experience", {380, 60}, {-230, 0}));
    panel->SetRewardExperiencePointsDisplay(
        FormattedLabel(object, "ExperienceAdditional", "factory.staff.experience.add", {380, 50}, {-230, -70}, 32));
    Engine::UI::Button* buy = Kit::ButtonAt(object, "BuyExperience", "UI/button_blue", {380, 180}, {240, 0});
    auto* buyButton = buy->gameObject()->AddComponent<Pelm::Common::Purchased::IntBuyButton>();
    buyButton->SetButton(buy);
    panel->SetGetExperienceForGems(
        FormattedLabel(buy->gameObject(), "Share", "factory.staff.experience.buy", {360, 60}, {0, 40}, 34));
    buyButton->SetPriceTmp(Kit::TextOn(Area(buy->gameObject(), "Price", {360, 60}, {0, -35}), 40));
    panel->SetBuyExperienceButton(buyButton);
    // The purchase is open only below the top level.
    auto* active = object->AddComponent<Switch>();
    // The panel holds the switch and the button merely follows it. Changing the rule for when
    // experience can be bought is thus a matter for the panel, not for this wiring.
    panel->SetActivityBuyExperienceButtonSwitch(active);
    Kit::PressableWhile(buy, active);
    return panel;
}

Windows::OrderManagerPage* ManagerPage(GameObject* page, Windows::OrderManagersWindow* managersWindow) {
    auto* managerPage = page->AddComponent<Windows::OrderManagerPage>();
    // The slot sits on the page object beside the page component, not on the Chosen part, which is
    // hidden while no manager is set. The same goes for the button that opens the managers window,
    // so a first manager can still be picked from the empty page.
    auto* slot = page->AddComponent<Windows::ActiveOrderManagerDisplay>();
    managerPage->SetActiveOrderManagerDisplay(slot);
    slot->SetManagersWindow(managersWindow);
    slot->SetOpenManagersButton(
        Kit::ButtonAt(page, "OpenManagers", "UI/button", kWideButton, {0, -590}, "expedition.manager.choose"));

    auto* none = Label(page, "None", "order.manager.none", {800, 160}, {0, 300}, 44);
    GameObject* chosen = Child("Chosen", page, true);
    Stretch(chosen);
    auto* empty = page->AddComponent<Switch>();
    slot->SetEmptySwitch(empty);
    // While the switch is on, the slot is empty: the note shows and Chosen is hidden. The info,
    // volume and level parts are all children of Chosen, so this one pair covers them; a new part
    // that makes sense just with a manager belongs there too.
    Kit::ShowWhile(page, empty, {{none->gameObject()}, {chosen, true}});
    slot->SetManagerInfoDisplay(InfoDisplay(chosen));

    GameObject* volumeObject = Area(chosen, "Volume", {kPageSize.x, 200}, {0, 90});
    auto* volume = volumeObject->AddComponent<Windows::OrderManagerInvestmentVolumeDisplay>();
    volume->SetCurrentVolume(FormattedLabel(volumeObject, "Current", "order.manager.current", {800, 56}, {0, 60}, 40));
    volume->SetIncreaseVolume(FormattedLabel(volumeObject, "Increase", "order.manager.increase", {800, 50}, {0, 0}, 34));
    volume->SetExecutionTime(FormattedLabel(volumeObject, "Period", "order.manager.period", {800, 50}, {0, -60}, 34));
    managerPage->SetInvestmentVolumeDisplay(volume);
    managerPage->SetOrderManagerLevelDisplay(LevelPanel(chosen));
    return managerPage;
}

Windows::OrderManagerOfferItem* ManagerOfferRow(GameObject* parent) {
    // The frame shared with the staff windows comes from BuildStaffRow and SetStaffRow; just the
    // four lines below are particular to order managers. The last argument numbers them from 0, so
    // a further line takes 4.
    const StaffRow row = BuildStaffRow(parent, "OrderManagerOffer");
    auto* item = row.object->AddComponent<Windows::OrderManagerOfferItem>();
    SetStaffRow(item, row);
    item->SetMaximumLevel(StaffRowLine(row, "MaximumLevel", "staff.maximum_level", 0));
    item->SetProductVolume(StaffRowLine(row, "ProductVolume", "order.manager.volume", 1));
    item->SetVolumeIncrease(StaffRowLine(row, "VolumeIncrease", "order.manager.increase", 2));
    item->SetExecutionTime(StaffRowLine(row, "ExecutionTime", "order.manager.period", 3));
    return item;
}

// The managers and both reward windows must already be in the struct, because the pages built here
// take their pointers from it.
Windows::OrderFactoryWindow* FactoryWindow(GameObject* canvas, OrderWindows& windows, StartLists& start) {
    Kit::WindowFrame frame = Kit::CenteredWindow(canvas, "OrderFactoryWindow", "order.title", kPanelSize);
    auto* window = frame.object->AddComponent<Windows::OrderFactoryWindow>();
    window->SetCloseButtons({frame.close});

    // Both page objects are created before the tabs, which need them as targets, and get their
    // content afterwards. A page can therefore be filled without regard to which tab is chosen.
    GameObject* orderPage = Child("OrderPage", frame.panel, true);
    Place(orderPage, kPageSize, {0, kPageY});
    GameObject* managerPage = Child("ManagerPage", frame.panel, true);
    Place(managerPage, kPageSize, {0, kPageY});

    // Two tabs; the order page is chosen whenever the window opens.
    GameObject* tabsObject = Area(frame.panel, "Tabs", {900, 100}, {0, 640});
    auto tab = [&](const char* name, const char* key, float x, GameObject* page) {
        Engine::UI::Button* press = Kit::ButtonAt(tabsObject, name, "UI/button_grey", {440, 100}, {x, 0}, key);
        auto* item = press->gameObject()->AddComponent<Pelm::UI::SwitchableTabItem>();
        item->SetButton(press);
        // The toggle is hosted on the tabs object rather than on the page it controls, so it stays
        // on an active object while its page is switched off.
        Kit::ActivityToggle(tabsObject, item, {{page, false}});
        return Engine::Ref<Pelm::UI::SwitchableTabItem>(item);
    };
    // The list sets the tab order, with the order page first. Each call to the helper creates the
    // button and its item on the spot, so the tabs component receives finished items.
    tabsObject->AddComponent<Pelm::UI::SwitchableTabs>()->SetTabs(
        {tab("OrderTab", "order.tab.order", -225, orderPage), tab("ManagerTab", "order.tab.manager", 225, managerPage)});

    auto* page = OrderPage(orderPage, windows);
    window->SetProductionOrderPage(page);
    window->SetManagerPage(ManagerPage(managerPage, windows.managers));
    frame.blockPanel->transform()->SetAsLastSibling();

    // The window and its order page are started as separate entries, the window first. The manager
    // page joins neither list here.
    start.Spread.push_back(window);
    start.Spread.push_back(page);
    start.Destroyable.push_back(page);
    return window;
}

// ---- the orders window ----

Windows::OrderProductItem* ProductIcon(GameObject* parent) {
    GameObject* object = Child("Product", parent, true);
    object->SetActive(false);
    Place(object, {80, 80}, {0, 0});
    auto* item = object->AddComponent<Windows::OrderProductItem>();
    auto* image = object->AddComponent<Engine::UI::Image>();
    // The icons are decoration in a factory row, so they take no pointer hits.
    image->SetRaycastTarget(false);
    item->SetIcon(image);
    return item;
}

Windows::OrderFactoryItem* FactoryRow(GameObject* parent) {
    GameObject* object = Child("OrderFactory", parent, true);
    object->SetActive(false);
    Place(object, kFactoryRowSize, {0, 0});
    Kit::Panel(object, "UI/panel", false);
    auto* item = object->AddComponent<Windows::OrderFactoryItem>();
    Kit::Icon(object, {150, 150}, {-375, 20}, "World/order_factory");
    item->SetName(Label(object, "Name", "", {480, 56}, {-40, 85}, 44));
    item->SetOrderNumber(FormattedLabel(object, "OrderNumber", "order.number", {480, 46}, {-40, 35}, 34));

    // Icons are 80 wide with a gap of 8, so six take 6 * 80 + 5 * 8 = 520 of the 540 available. A
    // seventh would need 608 and run towards the select button.
    GameObject* icons = Area(object, "Products", {540, 84}, {-10, -60});
    auto* row = icons->AddComponent<Engine::UI::HorizontalLayoutGroup>();
    row->SetSpacing(8);
    row->SetChildAlignment(Engine::UI::TextAnchor::MiddleLeft);
    // Each factory row has a creator of its own, with the row's icon strip as parent. This nests
    // one template in another: FactoryRow builds the row, and ProductIcon supplies the icons
    // inside it.
    auto* creator = icons->AddComponent<Windows::OrderProductCreator>();
    creator->SetItemTemplate(ProductIcon);
    creator->SetParentItems(icons);
    item->SetProductCreator(creator);

    auto* ready = Label(object, "Ready", "orders.ready", {210, 50}, {345, 80}, 34);
    auto* complete = object->AddComponent<Switch>();
    item->SetCompleteSwitch(complete);
    Kit::ShowWhile(object, complete, {{ready->gameObject()}});
    item->SetSelectButton(Kit::ButtonAt(object, "Select", "UI/button_blue", {210, 100}, {345, -30}, "orders.select"));
    return item;
}

Windows::OrdersWindow* OrdersList(GameObject* canvas, Windows::OrderFactoryWindow* factoryWindow, StartLists& start) {
    // The configs are loaded just to be counted, since the panel has to be sized before any row
    // exists. The count is at least one here, because LockWindow has already thrown if the first
    // factory is absent.
    const std::size_t factories = Config::LoadFolder<Core::Orders::Data::OrderFactoryConfig>(
                                      Core::Orders::Data::OrderFactoryConfig::Path)
                                      .size();
    // Each factory takes its row of 250 and a gap of 16. Three factories give a list of 798 and a
    // panel of 998; there is no scrolling, so the panel grows with the data.
    const float listHeight = (kFactoryRowSize.y + 16) * static_cast<float>(factories);
    Kit::WindowFrame frame =
        Kit::CenteredWindow(canvas, "OrdersWindow", "orders.title", {kPanelSize.x, listHeight + 200});
    auto* window = frame.object->AddComponent<Windows::OrdersWindow>();
    window->SetCloseButtons({frame.close});
    // The panel is 200 higher than the list, and the shift of -60 divides that into 160 above for
    // the title and 40 below.
    GameObject* list = Area(frame.panel, "Items", {kFactoryRowSize.x, listHeight}, {0, -60});
    Kit::StackDown(list, 16);
    window->SetParentItems(list);
    window->SetItemTemplate(FactoryRow);
    window->SetOrderFactoryWindow(factoryWindow);
    start.Spread.push_back(window);
    start.Destroyable.push_back(window);
    return window;
}

// ---- the lock window ----

Windows::OrdersLockWindow* LockWindow(GameObject* canvas) {
    using Core::Orders::Data::OrderFactoryConfig;
    const auto factories = Config::LoadFolder<OrderFactoryConfig>(OrderFactoryConfig::Path);
    // Zero stands for "not found", so a first factory whose region is 0 ends in the same
    // exception. The loop does not stop at a match: if several configs carry the first Id, the
    // last one loaded decides.
    int lastRegion = 0;
    for (const auto& factory : factories)
        if (factory.Asset->Id == OrderFactoryConfig::FirstId) lastRegion = factory.Asset->UnlockRegionId;
    if (lastRegion == 0)
        Config::ThrowBrokenAsset(OrderFactoryConfig::Path, "OrderFactoryConfig.Id",
                                 "no order factory has the Id 1 (its region unlocks the orders)");

    // Rounds up to whole rows: 4 regions give (4 + 3) / 4 = 1 row, 5 regions give 8 / 4 = 2.
    const int rows = (lastRegion + kLockColumns - 1) / kLockColumns;
    // A row takes 220 and a gap of 20. Five regions need two rows, so the grid is 480 high and the
    // panel 900; the additional 420 holds the title, the text on required regions and the margins.
    const float gridHeight = (kLockItemSize.y + 20) * static_cast<float>(rows);
    Kit::WindowFrame frame =
        Kit::CenteredWindow(canvas, "OrdersLockWindow", "orders.lock.title", {kPanelSize.x, gridHeight + 420});
    auto* window = frame.object->AddComponent<Windows::OrdersLockWindow>();
    window->SetCloseButtons({frame.close});
    window->SetRegionsRequiredDisplay(
        FormattedLabel(frame.panel, "RegionsRequired", "orders.lock.regions", {880, 130}, {0, gridHeight / 2 + 30}, 40));

    std::vector<Engine::Ref<Windows::RegionRequiredProductItem>> items;
    // One tile for each region from 1 to the last, in that order. The items are given no region
    // number here, so their place in the vector is what ties them to a region; keep the order if
    // this loop changes.
    for (int i = 0; i < lastRegion; ++i) {
        // Centres the four columns: the offsets -1.5, -0.5, 0.5 and 1.5 times 220 give x -330,
        // -110, 110 and 330. The divisor must stay a float, or 3 / 2 would become 1 and move the
        // grid to the right.
        const float x = (kLockItemSize.x + 20) * (static_cast<float>(i % kLockColumns) - (kLockColumns - 1) / 2.0f);
        // The row is i / kLockColumns in whole numbers, taken before the cast so that a row's
        // tiles share one height. With a grid of 480, tile 0 lies at 240 - 110 - 120 = 10 and tile
        // 4, in the second row, at 240 - 110 - 360 = -230.
        const float y = gridHeight / 2 - 110 - (kLockItemSize.y + 20) * (0.5f + static_cast<float>(i / kLockColumns));
        GameObject* object = Area(frame.panel, "Region" + std::to_string(i + 1), kLockItemSize, {x, y});
        Kit::Panel(object, "UI/panel_dark", false);
        auto* item = object->AddComponent<Windows::RegionRequiredProductItem>();
        item->SetIcon(Kit::Icon(object, {140, 140}, {0, 15}));
        auto* lock = Kit::Icon(object, {64, 64}, {60, -65}, "World/lock");
        auto* open = Label(object, "Open", "orders.lock.open", {190, 44}, {0, -80}, 30);
        auto* available = object->AddComponent<Switch>();
        item->SetAvailableSwitch(available);
        // The open mark and the padlock follow one switch with opposite flags, so a tile cannot
        // show both or neither.
        Kit::ShowWhile(object, available, {{open->gameObject()}, {lock->gameObject(), true}});
        items.emplace_back(item);
    }
    window->SetProductItems(std::move(items));
    return window;
}

// ---- the HUD entry ----

void Entry(GameObject* canvas, OrderWindows& windows, StartLists& start) {
    GameObject* object = Child("OrdersEntry", canvas, true);
    // The entry stays inactive until its components have their references and switches; the
    // matching call near the end turns it on. New wiring belongs between the two.
    object->SetActive(false);
    // As first sibling the entry lies beneath the windows already on the canvas, so an open window
    // covers it although it is built last.
    object->transform()->SetAsFirstSibling();
    Place(object, {200, 110}, {20, -870});
    windows.openButton = Kit::ButtonAt(object, "OpenOrders", "UI/button_blue", {200, 110}, {0, 0}, "orders.open");
    auto* lock = Kit::Icon(windows.openButton->gameObject(), {56, 56}, {75, 30}, "World/lock");

    windows.unlockChecker = object->AddComponent<Windows::OrdersUnlockChecker>();
    windows.unlockChecker->SetOrdersWindow(windows.orders);
    windows.unlockChecker->SetOrdersLockWindow(windows.lock);
    windows.unlockChecker->SetOpenOrdersButton(windows.openButton);
    auto* available = object->AddComponent<Switch>();
    // The locked look is the starting state: the padlock's flag is inverted, so it shows while
    // this switch is off. The button state component then holds the switch and can change it.
    available->SetIsOn(false);
    windows.buttonState = object->AddComponent<Windows::StateOrderButton>();
    windows.buttonState->SetOrdersUnlockChecker(windows.unlockChecker);
    windows.buttonState->SetOpenSwitch(available);
    Kit::ShowWhile(object, available, {{lock->gameObject(), true}});

    // On the button, so that it goes with it into the HUD.
    windows.badge = Kit::Icon(windows.openButton->gameObject(), {60, 60}, {85, 45}, "World/marker")->gameObject();
    auto* complete = object->AddComponent<Switch>();
    // Starts off so that the badge is hidden until the complete checker, which holds this switch,
    // turns it on.
    complete->SetIsOn(false);
    windows.completeChecker = object->AddComponent<Windows::OrderCompleteChecker>();
    windows.completeChecker->SetCompleteSwitch(complete);
    Kit::ShowWhile(object, complete, {{windows.badge}});
    object->SetActive(true);

    // Both checkers are registered for start and teardown alike. The button state component is in
    // neither list; it has the unlock checker to work from.
    start.Spread.push_back(windows.unlockChecker);
    start.Spread.push_back(windows.completeChecker);
    start.Destroyable.push_back(windows.unlockChecker);
    start.Destroyable.push_back(windows.completeChecker);
}

}  // namespace

OrderWindows BuildOrderWindows(GameObject* canvas, StartLists& start) {
    OrderWindows windows;
    // The lock window first: a data set without the first order factory stops here, before anything else.
    windows.lock = LockWindow(canvas);
    // Over each other in the order they can open: orders, the factory, its managers, then the rewards.
    Kit::WindowFrame rewardFrame;
    // The builder fills a frame for each window, but just the reward frame is used again, to add
    // the confirmation button to its panel.
    Kit::WindowFrame previewFrame;
    windows.managers = BuildOffersWindow<Windows::OrderManagersWindow>(
        canvas, "OrderManagersWindow", "order.managers.title", kPanelSize, 1420, -70, ManagerOfferRow, start);
    windows.rewardPreview = RewardsWindow<Windows::RewardPreviewWindow>(canvas, "RewardPreviewWindow",
                                                                        "reward.preview.title", kPreviewBottom, previewFrame);
    windows.reward =
        RewardsWindow<Windows::RewardWindow>(canvas, "RewardWindow", "reward.title", kRewardBottom, rewardFrame);
    // Created at the panel's centre, then pinned to the bottom edge so that it stays in its band
    // when the panel's height changes. Its centre is 100 up and it is 120 high, so it covers 40 to
    // 160 of the 200 reserved.
    Engine::UI::Button* awesome =
        Kit::ButtonAt(rewardFrame.panel, "Awesome", "UI/button", kWideButton, {0, 0}, "reward.awesome");
    PinTo(awesome->gameObject(), 0, {0, 100});
    windows.reward->SetAwesomeButton(awesome);
    // The factory window comes after the managers and rewards, whose pointers its pages take, and
    // before the orders list, which takes the factory window. This is why the build order differs
    // from the stacking order settled below.
    windows.factory = FactoryWindow(canvas, windows, start);
    windows.orders = OrdersList(canvas, windows.factory, start);

    // The list comes under the factory window it leads to, and the managers and rewards over it.
    windows.orders->transform()->SetSiblingIndex(windows.factory->transform()->GetSiblingIndex());
    // Each call moves its window to the very end, so the sequence counts: the managers end up
    // lowest of the three, then the preview, and the reward window on top. Swapping two lines
    // swaps which one covers the other.
    windows.managers->transform()->SetAsLastSibling();
    windows.rewardPreview->transform()->SetAsLastSibling();
    windows.reward->transform()->SetAsLastSibling();
    // The entry comes last because its unlock checker takes the orders window and the lock window
    // from the struct.
    Entry(canvas, windows, start);
    return windows;
}

Game::UI::OrderFactorySelector* BuildOrderFactorySelector(GameObject* map, Game::FactoryTapSelector* taps,
                                                          Windows::OrderFactoryWindow* window, StartLists& start) {
    // The selector joins two sides built elsewhere: the map's tap selector and the factory window.
    // The window must come from a finished BuildOrderWindows call, as its pointer is handed on
    // right here.
    auto* selector = map->AddComponent<Game::UI::OrderFactorySelector>();
    selector->SetOrderFactoryWindow(window);
    selector->SetTapSelector(taps);
    start.Immediate.push_back(selector);
    return selector;
}

}  // namespace Game::Scenes
