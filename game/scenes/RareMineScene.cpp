/*
 * Builds the rare mine window and the selector that opens it from the map. The window is put
 * together from the inside out: the production block, the ore rows and the bonus go into the
 * production tab, the tab and a timed upgrade page go into the window, and setters pass each part
 * to its owner. What is shown or pressable is left to switches shared between a component and the
 * objects that follow it. The selector takes the finished window, so the window has to be built
 * first.
 */
#include "game/scenes/RareMineScene.h"

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "framework/localization/LocalizedTmp.h"
#include "framework/ui/ads/AdsButtonsState.h"
#include "framework/ui/progress/ImageFillProgressBar.h"
#include "framework/ui/switches/State.h"
#include "framework/ui/timers/TimerDisplay.h"
#include "game/model/progression/rareores/RareMineDisplay.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/TimedUpgradeScene.h"
#include "game/ui/rareores/RareMineSelector.h"
#include "game/ui/rareores/RareMineWindow.h"

namespace Game::Scenes {

namespace {

using Engine::GameObject;
using Engine::Vector2;
using Kit::Area;
using Kit::Child;
using Kit::FormattedLabel;
using Kit::Label;
using Pelm::Switches::Common::Switch;
using namespace Game::UI::RareOres;

constexpr Vector2 kPanelSize{1000, 1700};
constexpr Vector2 kPageSize{960, 1300};
// The page covers y -760 to 540 of a panel whose half height is 850. The tabs, 100 high at 660,
// end at 610, which leaves 70 between them and the page.
constexpr float kPageY = -110;  // under the tabs
constexpr Vector2 kOreRowSize{940, 150};

// One ore row, built inactive.
RareOreItem* OreRow(GameObject* parent) {
    GameObject* object = Child("RareOre", parent, true);
    object->SetActive(false);
    Kit::Place(object, kOreRowSize, {0, 0});
    Kit::Panel(object, "UI/panel_dark", false);
    auto* item = object->AddComponent<RareOreItem>();
    item->SetIcon(Kit::Icon(object, {110, 110}, {-390, 0}));
    item->SetNameDisplay(Label(object, "Name", "", {340, 56}, {-140, 30}, 40));
    item->SetDroppingChanceDisplay(
        FormattedLabel(object, "Chance", "rare_mine.ore.chance", {340, 50}, {-140, -35}, 32));
    item->SetInStockDisplay(FormattedLabel(object, "InStock", "rare_mine.ore.stock", {340, 60}, {270, 0}, 36));
    return item;
}

// The level, cycle time and countdown of the mine, its gold upgrade (away at the maximum) and the speed-up.
RareMineProductionDisplay* BuildProduction(GameObject* page, RareMineUpSpeedProduction*& speedUp) {
    GameObject* object = Area(page, "Production", {kPageSize.x, 400}, {0, 440});
    Kit::Panel(object, "UI/panel_dark", false);
    auto* display = object->AddComponent<RareMineProductionDisplay>();
    display->SetLevelDisplay(FormattedLabel(object, "Level", "rare_mine.level", {440, 60}, {-230, 140}));
    display->SetProductionTimeDisplay(
        FormattedLabel(object, "Cycle", "rare_mine.cycle", {440, 56}, {-230, 70}, 34));

    GameObject* timerObject = Area(object, "Countdown", {520, 110}, {-200, -40});
    auto* timer = timerObject->AddComponent<Game::UI::ProgressTimerDisplay>();
    GameObject* bar = Area(timerObject, "Bar", {520, 40}, {0, 25});
    Kit::Panel(bar, "UI/bar_back", false);
    timer->SetProgressBar(Kit::FillBar(bar));
    timer->SetProgressText(FormattedLabel(timerObject, "Left", "factory.time", {300, 50}, {0, -30}, 30));
    display->SetTimerDisplay(timer);

    // The upgrade for gold while a level is left, the maximum note once there is none.
    Engine::UI::Button* press = Kit::ButtonAt(object, "Upgrade", "UI/button", {360, 110}, {270, 120});
    GameObject* pressObject = press->gameObject();
    Kit::Label(pressObject, "Caption", "rare_mine.upgrade", {300, 40}, {30, 25}, 30);
    GameObject* goldObject = Area(pressObject, "Gold", {50, 50}, {-130, -18});
    auto* gold = goldObject->AddComponent<Engine::UI::Image>();
    gold->SetSprite("Icons/Currencies/gold");
    // The icon lies on the button; as a raycast target it would catch presses meant for the
    // button.
    gold->SetRaycastTarget(false);
    auto* upgrade = pressObject->AddComponent<Game::UI::UpgradeButton>();
    upgrade->SetButton(press);
    upgrade->SetPriceTmp(Kit::TextOn(Area(pressObject, "Price", {240, 44}, {30, -22}), 32));
    auto* affordable = pressObject->AddComponent<Switch>();
    // The same switch goes to the upgrade component and to PressableWhile. With two different ones
    // the button would no longer follow what the component finds about the price.
    upgrade->SetSwitch(affordable);
    Kit::PressableWhile(press, affordable);
    display->SetUpgradeButton(upgrade);
    auto* maximum = Label(object, "MaxLevel", "rare_mine.max_level", {360, 110}, {270, 120}, 36);
    auto* maxLevel = object->AddComponent<Switch>();
    // The true marks the opposite case: the note shows while maxLevel is on, the button while it
    // is off. Both are 360 by 110 at the same place, so they must not be visible together. The
    // switch is on the block and not on the button, since the button is one of the objects it
    // hides.
    Kit::ShowWhile(object, maxLevel, {{maximum->gameObject()}, {pressObject, true}});
    display->SetMaxLevelSwitch(maxLevel);

    Engine::UI::Button* speedPress =
        Kit::ButtonAt(object, "SpeedUp", "UI/button_blue", {360, 100}, {270, -60}, "factory.speed_up");
    // Goes out through the reference parameter, as the return value is already taken by the
    // display.
    speedUp = speedPress->gameObject()->AddComponent<RareMineUpSpeedProduction>();
    speedUp->SetUpSpeedButton(speedPress);
    return display;
}

// The timed bonus: what it does, its time left or that none runs, and its ad button.
RareOreTempBonusDisplay* BuildBonus(GameObject* page) {
    GameObject* object = Area(page, "Bonus", {kPageSize.x, 280}, {0, -500});
    Kit::Panel(object, "UI/panel_dark", false);
    auto* bonus = object->AddComponent<RareOreTempBonusDisplay>();
    bonus->SetTimerDisplay(object->AddComponent<Pelm::Timer::Display::TimerDisplay>());
    Label(object, "Caption", "rare_mine.bonus.caption", {900, 60}, {0, 95}, 36);
    auto* left = FormattedLabel(object, "Left", "rare_mine.bonus.left", {900, 56}, {0, 30}, 34);
    auto* off = Label(object, "Off", "rare_mine.bonus.off", {900, 56}, {0, 30}, 34);
    auto* active = object->AddComponent<Switch>();
    Kit::ShowWhile(object, active, {{left->gameObject()}, {off->gameObject(), true}});
    // This label is both written with the time left and switched by active, so its text can be
    // seen only while that switch is on.
    bonus->SetTimeLeft(left);
    bonus->SetActiveSwitch(active);

    Engine::UI::Button* ad = Kit::ButtonAt(object, "Ad", "UI/button_blue", {420, 90}, {0, -75});
    auto* ads = ad->gameObject()->AddComponent<Pelm::Ads::UI::AdsButtonsState>();
    ads->SetWatchButton(ad);
    // The names, the keys and the three setters after the loop go by the same index: 0 watch, 1
    // coupon, 2 free. A new order has to be made in all three places. Each face is stretched over
    // the whole button, so two shown together would overlap.
    const char* const faces[] = {"Watch", "Coupon", "Free"};
    const char* const keys[] = {"rare_mine.ad.watch", "rare_mine.ad.coupon", "rare_mine.ad.free"};
    GameObject* face[3];
    for (int i = 0; i < 3; ++i) {
        face[i] = Child(faces[i], ad->gameObject(), true);
        Kit::Stretch(face[i]);
        Label(face[i], "Label", keys[i], {400, 80}, {0, 0}, 32);
    }
    ads->SetAdsPanel(face[0]);
    ads->SetCouponsPanel(face[1]);
    ads->SetFreeAdsPanel(face[2]);
    bonus->SetAdsWatching(ads);
    return bonus;
}

RareMineProductionTab* BuildProductionTab(GameObject* page) {
    auto* tab = page->AddComponent<RareMineProductionTab>();
    RareMineUpSpeedProduction* speedUp = nullptr;
    tab->SetProductionDisplay(BuildProduction(page, speedUp));
    // Has to stay a statement of its own after the one above: speedUp is null until
    // BuildProduction has filled it.
    tab->SetSpeedUpProduction(speedUp);

    // Room for three rows: 3 * 150 + 2 * 14 = 478, centred at -20, so from 219 down to -259. That
    // fits between the production block, which ends at 240, and the bonus, which begins at -360. A
    // fourth row needs 164 more, and from the same top it would reach -423, into the bonus.
    GameObject* rows = Area(page, "RareOres", {kOreRowSize.x, 3 * kOreRowSize.y + 2 * 14}, {0, -20});
    Kit::StackDown(rows, 14);
    auto* ores = rows->AddComponent<RareOresDisplay>();
    ores->SetParentItems(rows);
    ores->SetItemTemplate(OreRow);
    tab->SetRareOresDisplay(ores);
    tab->SetRareOreTempBonusDisplay(BuildBonus(page));
    return tab;
}

}  // namespace

RareMineWindow* BuildRareMineWindow(GameObject* canvas, StartLists& start) {
    Kit::WindowFrame frame = Kit::CenteredWindow(canvas, "RareMineWindow", "rare_mine.title", kPanelSize);
    auto* window = frame.object->AddComponent<RareMineWindow>();
    window->SetCloseButtons({frame.close});

    // The two tabs and their pages; the production page comes first at every opening.
    GameObject* tabsObject = Area(frame.panel, "Tabs", {kPageSize.x, 100}, {0, kPanelSize.y / 2 - 190});
    GameObject* pages = Area(frame.panel, "Pages", kPageSize, {0, kPageY});
    const Kit::TabbedPages tabbed = Kit::TabPages(
        tabsObject, pages, {{"Production", "rare_mine.tab.production"}, {"Warehouse", "rare_mine.tab.warehouse"}},
        {420, 90}, 440);
    // The pages go by the order of the list given to TabPages: 0 is production, 1 the warehouse.
    GameObject* const page[] = {tabbed.pages[0], tabbed.pages[1]};

    RareMineProductionTab* production = BuildProductionTab(page[0]);
    GameObject* upgradeObject = Area(page[1], "Upgrade", kTimedUpgradePageSize, {0, kPageSize.y / 2 - 300});
    Pelm::UI::Multipliers::Multiplier* investStep = nullptr;
    auto* upgrade = BuildTimedUpgradePage<Game::UI::WarehouseUpgradeDisplay, Game::UI::WarehouseUpgradeProductItem>(
        upgradeObject, "upgrade.capacity", investStep);

    window->SetProductionTab(production);
    window->SetWarehouseUpgradeDisplay(upgrade);
    window->SetMultiplier(investStep);
    frame.blockPanel->transform()->SetAsLastSibling();

    // The window is the only part started from a list here. The upgrade page is listed for
    // Destroyable alone, and the production tab is reached through the window.
    start.Spread.push_back(window);
    start.Destroyable.push_back(window);
    start.Destroyable.push_back(upgrade);
    return window;
}

RareMineSelector* BuildRareMineSelector(GameObject* map,
                                        const std::vector<Game::Core::World::RareOres::RareMineDisplay*>& mines,
                                        RareMineWindow* window, StartLists& start) {
    auto* selector = map->AddComponent<RareMineSelector>();
    selector->SetRareMineWindow(window);
    selector->SetRareMines(mines);
    // The selector joins Immediate while the window it holds joins Spread, so its start cannot
    // count on a window that has already started.
    start.Immediate.push_back(selector);
    start.Destroyable.push_back(selector);
    return selector;
}

}  // namespace Game::Scenes
