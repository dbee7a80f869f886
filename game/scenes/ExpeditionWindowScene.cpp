/*
 * Builds the expedition window and the managers window it opens as trees of game objects, and
 * hands each widget to the component that drives it. BuildExpeditionWindow first reads the
 * expedition configs to learn how many requirement rows are needed, then makes the frame, the two
 * pages and their tabs, and fills the pages through the helpers above it. The managers window has
 * to exist before the manager page, which is given a pointer to it. Helpers with a second result
 * pass it back through a reference parameter. Switches decide what is visible: in
 * Kit::ActivityToggle, false beside an object shows it while the switch is on, true while it is
 * off.
 */
#include "game/scenes/ExpeditionWindowScene.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "config/common/ConfigAssets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "framework/localization/LocalizedTmp.h"
#include "framework/ui/ads/AdsButtonsState.h"
#include "framework/ui/progress/ImageFillProgressBar.h"
#include "framework/ui/tabs/SwitchableTabItem.h"
#include "framework/ui/tabs/SwitchableTabs.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/StaffWindowsScene.h"
#include "game/ui/widgets/MultipleInvestButton.h"
#include "game/ui/widgets/ProgressTimerDisplay.h"
#include "game/ui/widgets/ReduceTimerDisplay.h"
#include "game/ui/widgets/StandartMultiplier.h"
#include "game/ui/windows/expedition/ExpeditionManagerDisplays.h"
#include "game/ui/windows/expedition/ExpeditionManagerPage.h"

namespace Game::Scenes {

namespace {

using Engine::GameObject;
using Kit::Child;
using Kit::Place;
using Kit::Stretch;
using Pelm::Switches::Common::Switch;
namespace Windows = Game::UI::Windows;

constexpr Engine::Vector2 kPanelSize{1000, 1660};
// Centred at kPageY, a page reaches from 510 down to -810 inside a panel that ends at 830 and
// -830. The tabs, 100 high at 640, start at 590 and so stay clear of it.
constexpr Engine::Vector2 kPageSize{960, 1320};
constexpr float kPageY = -150;
constexpr Engine::Vector2 kRowSize{940, 220};
// Rows are centred at 440 - 235 * index: 440, 205, -30 and -265. Being 220 high, the fourth ends
// at -375, above the time label that begins at -410. A fifth would sit at -500, over the label and
// the buttons at -560, so these numbers and kMostExpeditionRows have to change together.
constexpr float kFirstRowY = 440;
constexpr float kRowStep = 235;
constexpr Engine::Vector2 kWideButton{420, 130};

// A step selector button showing its step ("max" for the last).
Pelm::UI::Multipliers::StandartMultiplier* StepSelector(GameObject* parent, Engine::Vector2 size,
                                                        Engine::Vector2 position) {
    return Kit::StepSelector(parent, "StepSelector", size, position, "UI/button_grey");
}

// Makes one requirement row and gives its component the labels, the invest button and the switch.
// The index counts from 0 for the position, while the object names count from 1.
Game::UI::ExpeditionProductItem* RequirementRow(GameObject* parent, int index) {
    GameObject* object = Child("Requirement" + std::to_string(index + 1), parent, true);
    // The page gets as many rows as the largest expedition needs, so a smaller one leaves some
    // over; starting hidden keeps those from showing blank.
    object->SetActive(false);
    Place(object, kRowSize, {0, kFirstRowY - kRowStep * static_cast<float>(index)});
    Kit::Panel(object, "UI/panel", false);
    auto* row = object->AddComponent<Game::UI::ExpeditionProductItem>();

    row->SetIcon(Kit::Icon(object, {150, 150}, {-370, 0}));
    row->SetName(Kit::Label(object, "Name", "", {400, 50}, {-80, 70}, 40));
    row->SetInStock(Kit::FormattedLabel(object, "InStock", "expedition.in_stock", {400, 44}, {-80, 15}, 32));
    row->SetInvested(
        Kit::FormattedLabel(object, "Invested", "expedition.invested", {240, 44}, {-160, -45}, 32));
    row->SetRequiredInvested(
        Kit::FormattedLabel(object, "Required", "expedition.required", {160, 44}, {40, -45}, 32));

    Engine::UI::Button* investPress = Kit::ButtonAt(object, "Invest", "UI/button", {230, 110}, {330, 0});
    auto* invest = investPress->gameObject()->AddComponent<Game::UI::MultipleInvestButton>();
    invest->SetButton(investPress);
    invest->SetMultiplierDisplay(
        Kit::FormattedLabel(investPress->gameObject(), "Amount", "expedition.invest", {210, 90}, {0, 0}));
    row->SetInvestButton(invest);
    // Takes exactly the place of the invest button, 230 by 110 at (330, 0), which works because
    // the toggle below shows one or the other.
    auto* filled = Kit::Label(object, "Filled", "expedition.filled", {230, 110}, {330, 0}, 36);

    // On while the requirement still misses units: the invest button, else the filled mark.
    auto* missing = object->AddComponent<Switch>();
    // The switch sits on the row, outside both objects it shows and hides, so neither look takes
    // the switch away with it.
    row->SetInvestedSwitch(missing);
    Kit::ActivityToggle(object, missing, {{investPress->gameObject(), false}, {filled->gameObject(), true}});
    return row;
}

// The gem cut: the time it removes, its price in gems, usable only while it has something to sell.
Pelm::Time::Timer::ReduceTimeButton* GemCut(GameObject* parent) {
    Engine::UI::Button* press = Kit::ButtonAt(parent, "GemCut", "UI/button_blue", kWideButton, {-230, -560});
    GameObject* object = press->gameObject();
    GameObject* timeObject = Kit::Area(object, "Time", {380, 56}, {0, 30});
    Kit::Icon(object, {48, 48}, {-50, -30}, "Icons/Currencies/gem");
    GameObject* priceObject = Kit::Area(object, "Price", {160, 50}, {50, -30});
    auto* cut = object->AddComponent<Pelm::Time::Timer::ReduceTimeButton>();
    cut->SetTimeLabel(Kit::TextOn(timeObject, 40));
    cut->SetPriceLabel(Kit::TextOn(priceObject, 40));
    // The cut component is itself the state that lets the button be pressed, so no separate Switch
    // is added.
    Kit::PressableWhile(press, cut);
    return cut;
}

// The ad cut: removes all the time left, shown with the face of how it is paid (ad, coupon or free).
Pelm::Ads::UI::AdsButtonsState* AdCut(GameObject* parent, Game::UI::ReduceTimerDisplay*& leftTime) {
    // Two components serve this one button: the payment state is returned, and the display of the
    // time left comes back through leftTime.
    Engine::UI::Button* press = Kit::ButtonAt(parent, "AdCut", "UI/button", kWideButton, {230, -560});
    auto* ads = Kit::AdFaces(press, "expedition.cut", {380, 56}, {0, 30}, 36);
    GameObject* object = press->gameObject();
    GameObject* timeObject = Kit::Area(object, "LeftTime", {380, 50}, {0, -30});
    leftTime = object->AddComponent<Game::UI::ReduceTimerDisplay>();
    leftTime->SetTimerOne(Kit::TextOn(timeObject, 36));
    return ads;
}

// Fills the expedition page and hands its parts to the window component, which already exists; the
// same pointer is returned. Everything that belongs to an available expedition goes under Content,
// so one switch can hide it together.
Windows::ExpeditionWindow* ExpeditionPage(Windows::ExpeditionWindow* window, GameObject* page, int rows) {
    GameObject* content = Child("Content", page, true);
    Stretch(content);
    window->SetMultiplier(StepSelector(content, {200, 80}, {360, 600}));
    std::vector<Engine::Ref<Game::UI::ExpeditionProductItem>> items;
    for (int i = 0; i < rows; ++i) items.emplace_back(RequirementRow(content, i));
    window->SetItems(std::move(items));

    // This label and the instant one share a size and a place, so they may only be shown in turn;
    // the timeZero switch below sees to that.
    auto* time = Kit::FormattedLabel(content, "Time", "expedition.time", {600, 60}, {0, -440}, 44);
    window->SetTime(time);
    auto* instant = Kit::Label(content, "Instant", "expedition.instant", {600, 60}, {0, -440}, 44);

    // The send button covers -210 to 210, the gem cut -440 to -20 and the ad cut 20 to 440, all at
    // the same height. Send would lie over both cuts, so it is never shown along with them.
    Engine::UI::Button* sendPress =
        Kit::ButtonAt(content, "Send", "UI/button", kWideButton, {0, -560}, "expedition.send");
    auto* send = sendPress->gameObject()->AddComponent<Pelm::Switches::ButtonSwitch>();
    send->SetButton(sendPress);
    Kit::PressableWhile(sendPress, send);
    window->SetSendButton(send);

    auto* gemCut = GemCut(content);
    window->SetReduceTimeButton(gemCut);
    Game::UI::ReduceTimerDisplay* leftTime = nullptr;
    auto* adCut = AdCut(content, leftTime);
    window->SetAdsWatching(adCut);
    // Reads the button back from the object of the returned state, so this needs AdFaces to put
    // its state on the button's own object. Hiding that object further down relies on the same
    // thing.
    window->SetAdsButton(adCut->gameObject()->GetComponent<Engine::UI::Button>());
    window->SetReduceTimerDisplay(leftTime);

    // Hangs on the page and not on Content, because it is shown just when Content is hidden.
    auto* notAvailable = Kit::Label(page, "NotAvailable", "expedition.not_available", {800, 200}, {0, 0}, 48);

    // All three switches are on the page, so they stay outside Content when it is hidden. They
    // nest: with available off, Content takes the time, send and cut widgets out of view whatever
    // timeZero and filling say.
    auto* available = page->AddComponent<Switch>();
    auto* timeZero = page->AddComponent<Switch>();
    auto* filling = page->AddComponent<Switch>();
    window->SetAvailableSwitch(available);
    window->SetTimeZeroSwitch(timeZero);
    window->SetExpeditionProgressSwitch(filling);
    Kit::ActivityToggle(page, available, {{content, false}, {notAvailable->gameObject(), true}});
    Kit::ActivityToggle(page, timeZero, {{instant->gameObject(), false}, {time->gameObject(), true}});
    // The cuts sit in the running look only: while filling there is nothing to cut.
    Kit::ActivityToggle(
        page, filling,
        {{sendPress->gameObject(), false}, {gemCut->gameObject(), true}, {adCut->gameObject(), true}});
    return window;
}

// Builds the block of the chosen manager on the given part: portrait and texts at the top, the bar
// of the current run, then the button that pauses or resumes the work.
Windows::ActiveExpeditionManagerDisplay* ActiveManager(GameObject* part) {
    auto* display = part->AddComponent<Windows::ActiveExpeditionManagerDisplay>();
    display->SetIcon(Kit::Icon(part, {220, 220}, {-330, 460}));
    display->SetName(Kit::Label(part, "Name", "", {520, 60}, {110, 540}, 44));
    display->SetInvestmentVolume(Kit::FormattedLabel(part, "InvestmentVolume", "expedition.manager.volume",
                                                     {520, 50}, {110, 475}, 34));
    display->SetExecutionTime(
        Kit::FormattedLabel(part, "ExecutionTime", "expedition.manager.time", {520, 50}, {110, 420}, 34));

    GameObject* progress = Kit::Area(part, "Progress", {520, 50}, {110, 360});
    Kit::Panel(progress, "UI/bar_back", false);
    auto* timer = progress->AddComponent<Game::UI::ProgressTimerDisplay>();
    timer->SetProgressBar(Kit::FillBar(progress));
    timer->SetProgressText(
        Kit::FormattedLabel(progress, "Left", "expedition.manager.left", {500, 44}, {0, 0}, 30));
    display->SetProgressTimerDisplay(timer);

    auto* pausedMark = Kit::Label(part, "Paused", "expedition.manager.paused", {220, 50}, {-330, 320}, 34);
    // On means paused here, as the mark is listed with false and so shows while the switch is on.
    auto* paused = part->AddComponent<Switch>();
    display->SetWorkingSwitch(paused);
    Engine::UI::Button* press = Kit::ButtonAt(part, "ChangeWorking", "UI/button_blue", {420, 110}, {0, 230});
    auto* change = press->gameObject()->AddComponent<Pelm::Switches::ButtonSwitch>();
    change->SetButton(press);
    display->SetChangeWorkingButton(change);
    auto* pause = Kit::Label(press->gameObject(), "Pause", "expedition.manager.pause", {400, 90}, {0, 0});
    auto* resume = Kit::Label(press->gameObject(), "Resume", "expedition.manager.resume", {400, 90}, {0, 0});
    Kit::ActivityToggle(part, paused, {{pausedMark->gameObject(), false}});
    // Both captions lie on the same button at the same spot. The button's own switch picks one:
    // resume while it is on, pause while it is off.
    Kit::ActivityToggle(part, change, {{resume->gameObject(), false}, {pause->gameObject(), true}});
    return display;
}

// Builds the manager page: the slot with its open button, the block of the chosen manager, the
// volume per run and the priority mode. managerStep receives the step selector, because the window
// needs it as well as the volume display.
Windows::ExpeditionManagerPage* ManagerPage(GameObject* page,
                                            Windows::ExpeditionManagersWindow* managersWindow,
                                            Pelm::UI::Multipliers::Multiplier*& managerStep) {
    auto* managerPage = page->AddComponent<Windows::ExpeditionManagerPage>();
    auto* slot = page->AddComponent<Windows::ExpeditionManagerDisplay>();
    managerPage->SetManagerDisplay(slot);
    slot->SetManagersWindow(managersWindow);
    slot->SetOpenManagersButton(Kit::ButtonAt(page, "OpenManagers", "UI/button", kWideButton, {0, -560},
                                              "expedition.manager.choose"));

    auto* none = Kit::Label(page, "None", "expedition.manager.none", {800, 120}, {0, 300}, 44);
    GameObject* chosen = Child("Chosen", page, true);
    Stretch(chosen);
    // Belongs to the page, as it has to bring Chosen back after hiding it. The open button is
    // outside Chosen too, so a manager can be picked while there is none.
    auto* empty = page->AddComponent<Switch>();
    slot->SetEmptySwitch(empty);
    Kit::ActivityToggle(page, empty, {{none->gameObject(), false}, {chosen, true}});
    slot->SetActiveManagerDisplay(ActiveManager(chosen));

    // Added to Chosen itself, as the priority display below is, so both go out of view with it
    // when no manager is chosen.
    auto* volume = chosen->AddComponent<Windows::ExpeditionManagerInvestmentVolumeDisplay>();
    managerPage->SetManagerInvestmentVolumeDisplay(volume);
    volume->SetVolume(
        Kit::FormattedLabel(chosen, "Volume", "expedition.manager.per_run", {700, 56}, {0, 70}, 40));
    volume->SetExecutionTime(
        Kit::FormattedLabel(chosen, "Period", "expedition.manager.period", {700, 50}, {0, 15}, 34));
    volume->SetSubButton(
        Kit::ButtonAt(chosen, "Sub", "UI/button_grey", {160, 110}, {-300, -90}, "expedition.manager.sub"));
    volume->SetAddButton(
        Kit::ButtonAt(chosen, "Add", "UI/button_grey", {160, 110}, {300, -90}, "expedition.manager.add"));
    managerStep = StepSelector(chosen, {200, 110}, {0, -90});
    volume->SetMultiplier(managerStep);

    auto* priority = chosen->AddComponent<Windows::ExpeditionManagerInvestmentPriorityDisplay>();
    managerPage->SetManagerInvestmentPriorityDisplay(priority);
    Engine::UI::Button* mode =
        Kit::ButtonAt(chosen, "ChangePriority", "UI/button_blue", {640, 110}, {0, -260});
    priority->SetChangePriorityButton(mode);
    auto* standard =
        Kit::Label(mode->gameObject(), "Standard", "expedition.manager.mode.standard", {620, 90}, {0, 0}, 36);
    auto* everyDelivery =
        Kit::Label(mode->gameObject(), "Priority", "expedition.manager.mode.priority", {620, 90}, {0, 0}, 36);
    // Stands in for the mode button at the same size and place. It cannot be a child of that
    // button, which is hidden whenever this text is shown.
    auto* fixed = Kit::Label(chosen, "Fixed", "expedition.manager.mode.fixed", {640, 110}, {0, -260}, 36);
    // Two independent choices: changeable picks the button or the fixed text, standardMode picks
    // the caption on the button. With changeable off the captions are hidden along with the
    // button, so standardMode then makes no visible difference.
    auto* changeable = chosen->AddComponent<Switch>();
    auto* standardMode = chosen->AddComponent<Switch>();
    priority->SetPriorityAvailableSwitch(changeable);
    priority->SetPrioritySwitch(standardMode);
    Kit::ActivityToggle(chosen, changeable, {{mode->gameObject(), false}, {fixed->gameObject(), true}});
    Kit::ActivityToggle(chosen, standardMode,
                        {{standard->gameObject(), false}, {everyDelivery->gameObject(), true}});
    return managerPage;
}

Windows::ExpeditionManagerOfferItem* ManagerOfferRow(GameObject* parent) {
    const StaffRow row = BuildStaffRow(parent, "ExpeditionManagerOffer");
    auto* item = row.object->AddComponent<Windows::ExpeditionManagerOfferItem>();
    SetStaffRow(item, row);
    item->SetInvestmentVolume(StaffRowLine(row, "InvestmentVolume", "expedition.manager.volume", 0));
    item->SetExecutionTime(StaffRowLine(row, "ExecutionTime", "expedition.manager.time", 1));
    // Shown only for a manager whose priority can be changed. It takes the last of the three
    // lines, so no other text comes after it when it is hidden.
    auto* mark = StaffRowLine(row, "PriorityChange", "expedition.manager.can_prioritise", 2);
    auto* changeable = row.object->AddComponent<Switch>();
    item->SetPriorityAvailableSwitch(changeable);
    Kit::ActivityToggle(row.object, changeable, {{mark->gameObject(), false}});
    return item;
}

// ManagerOfferRow is passed as the function that makes a row, and start goes along to the shared
// builder; BuildExpeditionWindow adds no start entry of its own for this window.
Windows::ExpeditionManagersWindow* ManagersWindow(GameObject* canvas, StartLists& start) {
    return BuildOffersWindow<Windows::ExpeditionManagersWindow>(canvas, "ExpeditionManagersWindow",
                                                                "expedition.managers.title", {1000, 1000},
                                                                820, -60, ManagerOfferRow, start);
}

}  // namespace

// With product counts of 2, 4 and 3 the result is 4. An empty list gives 0, and the page is then
// built without requirement rows.
int ExpeditionRowCount(
    const std::vector<::Game::Config::NamedAsset<Data::Config::ExpeditionConfig>>& expeditions) {
    int rows = 0;
    for (const auto& asset : expeditions) {
        const int products = static_cast<int>(asset.Asset->Products.size());
        // Checked before the maximum is taken, so the result cannot exceed kMostExpeditionRows.
        // Exactly 4 products pass, 5 are refused with the path of the asset in the error.
        if (products > kMostExpeditionRows)
            ::Game::Config::ThrowBrokenAsset(asset.Path, "ExpeditionConfig.Products",
                                             "asks for " + std::to_string(products) +
                                                 " products; the expedition window has rows for " +
                                                 std::to_string(kMostExpeditionRows));
        rows = std::max(rows, products);
    }
    return rows;
}

ExpeditionWindows BuildExpeditionWindow(GameObject* canvas, StartLists& start) {
    // Counted before any object is made, so a broken expedition config stops the build with the
    // canvas still untouched.
    const int rows = ExpeditionRowCount(
        ::Game::Config::LoadFolder<Data::Config::ExpeditionConfig>(Data::Config::ExpeditionConfig::Path));

    ExpeditionWindows windows;
    Kit::WindowFrame frame = Kit::CenteredWindow(canvas, "ExpeditionWindow", "expedition.title", kPanelSize);
    windows.expedition = frame.object->AddComponent<Windows::ExpeditionWindow>();
    windows.expedition->SetCloseButtons({frame.close});

    GameObject* expeditionPage = Child("ExpeditionPage", frame.panel, true);
    Place(expeditionPage, kPageSize, {0, kPageY});
    GameObject* managerPage = Child("ManagerPage", frame.panel, true);
    Place(managerPage, kPageSize, {0, kPageY});

    // Two tabs; each shows its page while it is on, and the first is chosen whenever the window opens.
    GameObject* tabsObject = Child("Tabs", frame.panel, true);
    Place(tabsObject, {900, 100}, {0, 640});
    // Makes one tab button that shows the given page while it is selected. The toggle is on the
    // tabs object, outside the page it hides.
    auto tab = [&](const char* name, const char* key, float x, GameObject* page) {
        Engine::UI::Button* press =
            Kit::ButtonAt(tabsObject, name, "UI/button_grey", {440, 100}, {x, 0}, key);
        auto* item = press->gameObject()->AddComponent<Pelm::UI::SwitchableTabItem>();
        item->SetButton(press);
        Kit::TabLook(press, item);
        Kit::ActivityToggle(tabsObject, item, {{page, false}});
        return Engine::Ref<Pelm::UI::SwitchableTabItem>(item);
    };
    auto* tabs = tabsObject->AddComponent<Pelm::UI::SwitchableTabs>();
    // A braced list is evaluated from left to right, so the tab objects are created in the order
    // shown. At 440 wide, centred at -225 and 225, they leave a gap of 10.
    tabs->SetTabs({tab("ExpeditionTab", "expedition.tab.expedition", -225, expeditionPage),
                   tab("ManagerTab", "expedition.tab.manager", 225, managerPage)});

    ExpeditionPage(windows.expedition, expeditionPage, rows);
    // The managers window is built after, so it lies over the expedition window.
    windows.managers = ManagersWindow(canvas, start);
    // Null until ManagerPage fills it in the next statement, so SetManagerMultiplier has to come
    // after that call.
    Pelm::UI::Multipliers::Multiplier* managerStep = nullptr;
    windows.expedition->SetManagerPage(ManagerPage(managerPage, windows.managers, managerStep));
    windows.expedition->SetManagerMultiplier(managerStep);

    start.Immediate.push_back(windows.expedition);
    start.Destroyable.push_back(windows.expedition);
    return windows;
}

}  // namespace Game::Scenes
