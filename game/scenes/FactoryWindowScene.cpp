/*
 * Builds the factory window: a framed panel with four tabs and the production, management,
 * merchant and manager pages behind them. BuildFactoryWindow sizes the recipe list from the
 * product configs, makes the window and its switcher, then the tabs, and then lets one builder per
 * page create the widgets and hand them to their display components. Step selectors come back
 * through reference parameters, because the page's display and the window both need the same one.
 * Objects to start or tear down are collected in the returned scene's start lists. In
 * Kit::ShowWhile an object is shown while its switch is on, or while it is off if marked true.
 */
#include "game/scenes/FactoryWindowScene.h"

#include <algorithm>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "framework/localization/LocalizedTmp.h"
#include "framework/ui/progress/ImageFillProgressBar.h"
#include "framework/ui/purchased/IntBuyButton.h"
#include "framework/ui/switches/ButtonSwitch.h"
#include "framework/ui/switches/State.h"
#include "framework/ui/switches/toggles/GraphicColorToggle.h"
#include "framework/ui/switches/toggles/TextKeyToggle.h"
#include "framework/ui/tabs/SwitchableTabItem.h"
#include "framework/ui/tabs/SwitchableTabs.h"
#include "framework/ui/windows/CenteredWindowAnimation.h"
#include "game/scenes/SceneKit.h"
#include "game/ui/widgets/LevelProgressDisplay.h"
#include "game/ui/widgets/MultipleSellButton.h"
#include "game/ui/widgets/MultipleUpgradeButton.h"
#include "game/ui/widgets/ProgressTimerDisplay.h"
#include "game/ui/widgets/StandartMultiplier.h"
#include "game/ui/windows/factory/FactoryManagementPage.h"
#include "game/ui/windows/factory/FactoryManagerPage.h"
#include "game/ui/windows/factory/FactoryMerchantPage.h"
#include "game/ui/windows/factory/FactorySwitcher.h"
#include "game/ui/windows/factory/FactoryWindow.h"
#include "game/ui/windows/factory/ProductionPage.h"
#include "game/ui/windows/factory/RecipeDisplay.h"

namespace Game::Scenes {

namespace {

using Engine::GameObject;
using Engine::Vector2;
using Kit::Area;
using Kit::ButtonAt;
using Kit::Child;
using Kit::FormattedLabel;
using Kit::Label;
using Kit::Place;
using Kit::PressableWhile;
using Kit::ShowWhile;
using Kit::StepSelector;
using Kit::Stretch;
using Pelm::Localizations::FormattedLocalizedTmp;
using Pelm::Switches::Common::Switch;
using namespace Game::UI;

constexpr Vector2 kPanelSize{1000, 1640};
// Centred at kPageY, the page spans 510 down to -730 within a panel that ends at 820 and -820. The
// tabs are centred at 630 and end at 580, so they stay clear of it.
constexpr Vector2 kPageSize{960, 1240};
constexpr float kPageY = -110;  // under the tabs
// The two colours of the total balance on the production page: kGood while its switch is on, kBad
// while it is off.
constexpr Engine::Color kGood{0.35f, 0.85f, 0.35f, 1};
constexpr Engine::Color kBad{0.95f, 0.35f, 0.3f, 1};

// A flag with no look of its own: toggles elsewhere show it.
Switch* Flag(GameObject* host) { return host->AddComponent<Switch>(); }

// A bar with a sliced back, stretched fill and no press catching.
Pelm::UI::ImageFillProgressBar* BarAt(GameObject* parent, const std::string& name, Vector2 size, Vector2 position) {
    GameObject* object = Area(parent, name, size, position);
    Kit::Panel(object, "UI/bar_back", false);
    return Kit::FillBar(object);
}

// The level panel of a staff page: level, experience and the gem purchase of experience.
LevelProgressDisplay* LevelPanel(GameObject* parent, float y) {
    GameObject* object = Area(parent, "LevelProgress", {900, 220}, {0, y});
    Kit::Panel(object, "UI/panel_dark", false);
    auto* panel = object->AddComponent<LevelProgressDisplay>();
    panel->SetLevelDisplay(FormattedLabel(object, "Level", "factory.staff.level", {380, 60}, {-230, 60}));
    panel->SetExperienceDisplay(FormattedLabel(object, "Experience", "factory.staff.experience", {380, 60}, {-230, -20}));
    panel->SetExperienceAdditional(
        FormattedLabel(object, "ExperienceAdditional", "factory.staff.experience.add", {380, 50}, {-230, -80}, 32));
    // The button is made without a caption of its own: the experience on offer goes on its upper
    // half and the gem price on the lower, at 40 and -35.
    Engine::UI::Button* buy = ButtonAt(object, "BuyExperience", "UI/button_blue", {380, 160}, {240, 0});
    auto* buyButton = buy->gameObject()->AddComponent<Pelm::Common::Purchased::IntBuyButton>();
    buyButton->SetButton(buy);
    panel->SetGetExperienceForGems(
        FormattedLabel(buy->gameObject(), "Share", "factory.staff.experience.buy", {360, 60}, {0, 40}, 34));
    GameObject* priceObject = Area(buy->gameObject(), "Price", {360, 60}, {0, -35});
    buyButton->SetPriceTmp(Kit::TextOn(priceObject, 40));
    // The buy button component doubles as the state that allows the press. The upgrade and sell
    // buttons use a separate Switch for this.
    PressableWhile(buy, buyButton);
    panel->SetBuyExperienceButton(buyButton);
    return panel;
}

// A "−  step  +" row.
struct StepRow {
    Engine::UI::Button* sub;
    Engine::UI::Button* add;
};
// The name is a prefix that keeps the objects apart: "Power" gives PowerSub, PowerStep and
// PowerAdd, placed at -300, 0 and 300. The selector goes out through the reference, so callers
// must read it only after this call.
StepRow StepButtons(GameObject* parent, const std::string& name, Pelm::UI::Multipliers::Multiplier*& selector,
                    float y) {
    StepRow row;
    row.sub = ButtonAt(parent, name + "Sub", "UI/button", {160, 100}, {-300, y}, "factory.step.sub");
    selector = StepSelector(parent, name + "Step", {200, 100}, {0, y});
    row.add = ButtonAt(parent, name + "Add", "UI/button", {160, 100}, {300, y}, "factory.step.add");
    return row;
}

// Stacks three areas on the page: the running batch at the top, the recipe in the middle, the sale
// figures at the bottom. Together they reach from 610 to -610, just inside the page's 620 each
// way. The two selectors are handed out for the window, and the displays made here enter the start
// lists of the scene.
ProductionPageDisplay* BuildProductionPage(GameObject* page, FactoryWindow* window,
                                           Windows::Factory::FactorySwitcher* switcher, std::size_t ingredientItems,
                                           FactoryWindowScene& scene,
                                           Pelm::UI::Multipliers::Multiplier*& upgradeSelector,
                                           Pelm::UI::Multipliers::Multiplier*& sellSelector) {
    auto* pageDisplay = page->AddComponent<ProductionPageDisplay>();

    // The level and the running batch.
    GameObject* top = Area(page, "Production", {kPageSize.x, 360}, {0, 430});
    auto* production = top->AddComponent<ProductionDisplay>();
    production->SetIcon(Kit::Icon(top, {140, 140}, {-390, 90}));
    production->SetName(Label(top, "Name", "", {360, 70}, {-100, 130}, 48));
    production->SetLevel(FormattedLabel(top, "Level", "factory.level", {360, 60}, {-100, 60}));
    production->SetProduced(FormattedLabel(top, "Produced", "factory.produced", {300, 60}, {300, 130}));
    auto* bar = BarAt(top, "Cycle", {560, 50}, {-60, -20});
    production->SetProgressBar(bar);
    GameObject* timeObject = Area(top, "Time", {200, 50}, {330, -20});
    production->SetTime(FormattedLabel(timeObject, "Label", "factory.time", {200, 50}, {0, 0}));
    // This text, the one for a full stock and the progress bar share one place, 560 by 50 at (-60,
    // -20), and take turns there.
    auto* noProducts = FormattedLabel(top, "NoProducts", "factory.no_products", {560, 50}, {-60, -20});
    auto* fulled = FormattedLabel(top, "Fulled", "factory.fulled", {560, 50}, {-60, -20});
    production->SetFulled(fulled);
    // One switch for each of the three looks, since a single on/off switch could not tell them
    // apart. Whoever sets them should have at most one on at a time, or the texts and the bar are
    // drawn over each other.
    Switch* timerSwitch = Flag(top);
    Switch* noProductsSwitch = Flag(top);
    Switch* fulledSwitch = Flag(top);
    // The bar variable is the fill, so the step to its parent reaches the area with the back and
    // hides both together. This needs the fill to be a direct child of that area; were it one
    // level higher, the parent would be the whole top block.
    ShowWhile(top, timerSwitch, {{bar->gameObject()->transform()->parent()->gameObject()}, {timeObject}});
    ShowWhile(top, noProductsSwitch, {{noProducts->gameObject()}});
    ShowWhile(top, fulledSwitch, {{fulled->gameObject()}});
    production->SetTimerSwitch(timerSwitch);
    production->SetNoProductsSwitch(noProductsSwitch);
    production->SetFulledSwitch(fulledSwitch);

    Engine::UI::Button* speedUp =
        ButtonAt(top, "SpeedUp", "UI/button_blue", {200, 100}, {-370, -120}, "factory.speed_up");
    auto* speedUpProduction = speedUp->gameObject()->AddComponent<SpeedUpProduction>();
    speedUpProduction->SetButton(speedUp);
    upgradeSelector = StepSelector(top, "UpgradeStep", {160, 100}, {-160, -120});
    // The display and the window receive the same selector, so the step chosen here is one shared
    // value and not two copies.
    production->SetMultiplier(upgradeSelector);
    Engine::UI::Button* upgradePress = ButtonAt(top, "Upgrade", "UI/button", {480, 100}, {200, -120});
    auto* upgrade = upgradePress->gameObject()->AddComponent<MultipleUpgradeButton>();
    upgrade->SetButton(upgradePress);
    // Count and price share the button, each 220 wide at -120 and 120. They reach 230 to either
    // side, inside the button's 240, with a gap of 20 between them.
    upgrade->SetUpgradeCount(
        FormattedLabel(upgradePress->gameObject(), "Count", "factory.upgrade", {220, 80}, {-120, 0}, 36));
    upgrade->SetPriceTmp(Kit::TextOn(Area(upgradePress->gameObject(), "Price", {220, 80}, {120, 0}), 36));
    // The upgrade component gets this flag to set, and the button can be pressed only while it is
    // on.
    Switch* affordable = Flag(upgradePress->gameObject());
    upgrade->SetSwitch(affordable);
    PressableWhile(upgradePress, affordable);
    production->SetUpgradeButton(upgrade);

    // The recipe: one row per ingredient, as many as the longest recipe needs.
    GameObject* recipeArea = Area(page, "Recipe", {kPageSize.x, 480}, {0, 20});
    auto* recipe = recipeArea->AddComponent<RecipeDisplay>();
    recipe->SetFactorySwitcher(switcher);
    Label(recipeArea, "Title", "factory.recipe", {400, 60}, {0, 200});
    // Lies where the first ingredient row goes, at 110, so it is meant to show only when no row
    // does.
    auto* emptyRecipe = FormattedLabel(recipeArea, "Empty", "factory.recipe.empty", {900, 80}, {0, 110});
    Switch* emptySwitch = Flag(recipeArea);
    ShowWhile(recipeArea, emptySwitch, {{emptyRecipe->gameObject()}});
    recipe->SetEmptyRecipeSwitch(emptySwitch);
    std::vector<Engine::Ref<IngredientItem>> items;
    for (std::size_t i = 0; i < ingredientItems; ++i) {
        // The row itself is the button, so a press anywhere on an ingredient counts as selecting
        // it.
        Engine::UI::Button* rowButton = ButtonAt(recipeArea, "Ingredient" + std::to_string(i + 1), "UI/button_grey",
                                                 {920, 92}, {0, 110 - 100.0f * static_cast<float>(i)});
        GameObject* rowObject = rowButton->gameObject();
        auto* item = rowObject->AddComponent<IngredientItem>();
        item->SetSelectionButton(rowButton);
        item->SetIcon(Kit::Icon(rowObject, {76, 76}, {-410, 0}));
        item->SetName(Label(rowObject, "Name", "", {220, 60}, {-240, 0}, 34));
        item->SetRequired(FormattedLabel(rowObject, "Required", "factory.ingredient.required", {190, 60}, {-30, 0}, 32));
        item->SetAvailable(FormattedLabel(rowObject, "Available", "factory.ingredient.available", {190, 60}, {170, 0}, 32));
        item->SetInStock(FormattedLabel(rowObject, "InStock", "factory.ingredient.in_stock", {170, 60}, {360, 0}, 32));
        // Hidden at the start, because the number of rows follows the longest recipe and a shorter
        // one leaves some unused.
        rowObject->SetActive(false);
        items.emplace_back(item);
    }
    recipe->SetItems(std::move(items));

    // The sale figures and the sell button.
    GameObject* bottom = Area(page, "Information", {kPageSize.x, 340}, {0, -440});
    auto* information = bottom->AddComponent<ProductionInformationDisplay>();
    information->SetPrice(FormattedLabel(bottom, "Price", "factory.price", {300, 56}, {-315, 140}, 34));
    information->SetProductionTime(FormattedLabel(bottom, "ProductionTime", "factory.production_time", {300, 56}, {0, 140}, 34));
    information->SetProductionPerMinute(
        FormattedLabel(bottom, "PerMinute", "factory.per_minute", {300, 56}, {315, 140}, 34));
    information->SetInStock(FormattedLabel(bottom, "InStock", "factory.in_stock", {300, 56}, {-315, 70}, 34));
    auto* balance = FormattedLabel(bottom, "Balance", "factory.balance", {300, 56}, {0, 70}, 34);
    information->SetTotalBalance(balance);
    information->SetMerchantSales(FormattedLabel(bottom, "MerchantSales", "factory.merchant_sales", {300, 56}, {315, 70}, 34));
    // The flag and the colour toggle both sit on the balance text, as the toggle recolours that
    // text and hides nothing.
    Switch* balanceSwitch = Flag(balance->gameObject());
    auto* balanceColour = balance->gameObject()->AddComponent<Pelm::Switches::Toggles::GraphicColorToggle>();
    balanceColour->SetState(balanceSwitch);
    balanceColour->SetColorOn(kGood);
    balanceColour->SetColorOff(kBad);
    information->SetTotalBalanceSwitch(balanceSwitch);
    auto* full = FormattedLabel(bottom, "WarehouseFull", "factory.warehouse_full", {600, 50}, {0, 5}, 34);
    Switch* fullSwitch = Flag(bottom);
    ShowWhile(bottom, fullSwitch, {{full->gameObject()}});
    information->SetWarehouseFulledSwitch(fullSwitch);
    sellSelector = StepSelector(bottom, "SellStep", {160, 100}, {-160, -100});
    information->SetSellMultiplier(sellSelector);
    Engine::UI::Button* sellPress = ButtonAt(bottom, "Sell", "UI/button", {480, 100}, {200, -100});
    auto* sell = sellPress->gameObject()->AddComponent<MultipleSellButton>();
    sell->SetButton(sellPress);
    sell->SetMultiplierDisplay(FormattedLabel(sellPress->gameObject(), "Count", "factory.sell", {220, 80}, {-120, 0}, 36));
    sell->SetTotalSellPrice(Kit::TextOn(Area(sellPress->gameObject(), "Price", {220, 80}, {120, 0}), 36));
    // Works as the upgrade's flag does: the sell component receives it, and the button follows it.
    Switch* inStock = Flag(sellPress->gameObject());
    sell->SetSwitch(inStock);
    PressableWhile(sellPress, inStock);
    information->SetSellButton(sell);

    pageDisplay->SetProductionDisplay(production);
    pageDisplay->SetRecipeDisplay(recipe);
    pageDisplay->SetInformationDisplay(information);
    // The speed-up button is drawn in the production block but belongs to the page display, so it
    // is handed over here and not to production.
    pageDisplay->SetSpeedUpProduction(speedUpProduction);
    // Production is started at once, while the figures and the recipe go to the spread list,
    // figures first. BuildFactoryWindow later puts the window itself ahead of production.
    scene.start.Immediate.push_back(production);
    scene.start.Spread.push_back(information);
    scene.start.Spread.push_back(recipe);
    (void)window;
    return pageDisplay;
}

// Three areas from top to bottom: the state with its start/stop button, the production power, and
// the reserve stock. The last two have the same form, a value with a step row under it, and each
// gives its selector back to the caller.
FactoryManagementPage* BuildManagementPage(GameObject* page, Pelm::UI::Multipliers::Multiplier*& powerSelector,
                                           Pelm::UI::Multipliers::Multiplier*& reserveSelector) {
    auto* management = page->AddComponent<FactoryManagementPage>();

    GameObject* stateArea = Area(page, "State", {kPageSize.x, 300}, {0, 450});
    auto* state = stateArea->AddComponent<FactoryStateProduction>();
    state->SetIcon(Kit::Icon(stateArea, {140, 140}, {-360, 40}));
    state->SetProductionCapacity(FormattedLabel(stateArea, "Capacity", "factory.capacity", {440, 60}, {60, 90}));
    Engine::UI::Button* toggle = ButtonAt(stateArea, "StartStop", "UI/button", {360, 110}, {60, -20});
    auto* buttonSwitch = toggle->gameObject()->AddComponent<Pelm::Switches::ButtonSwitch>();
    buttonSwitch->SetButton(toggle);
    auto* toggleLabel = FormattedLabel(toggle->gameObject(), "Label", "factory.stop", {340, 90}, {0, 0}, 44);
    // The caption names what a press will do, not the present state: with the switch on it reads
    // "factory.stop", with it off "factory.start".
    auto* keyToggle = toggleLabel->gameObject()->AddComponent<Pelm::Switches::Toggles::TextKeyToggle>();
    keyToggle->SetState(buttonSwitch);
    keyToggle->SetTextOn("factory.stop");
    keyToggle->SetTextOff("factory.start");
    state->SetButtonSwitch(buttonSwitch);

    GameObject* powerArea = Area(page, "Power", {kPageSize.x, 320}, {0, 100});
    auto* power = powerArea->AddComponent<Game::ManagementProduction>();
    Label(powerArea, "Title", "factory.power", {600, 60}, {0, 120});
    power->SetCurrentProductionCapacity(
        FormattedLabel(powerArea, "Current", "factory.power.current", {400, 60}, {-220, 45}));
    power->SetMaximumProductionCapacity(
        FormattedLabel(powerArea, "Maximum", "factory.power.maximum", {400, 60}, {220, 45}));
    // Must run before SetMultiplier, since the selector is still null until StepButtons has filled
    // it.
    const StepRow powerRow = StepButtons(powerArea, "Power", powerSelector, -70);
    power->SetMultiplier(powerSelector);
    power->SetAddButton(powerRow.add);
    power->SetSubButton(powerRow.sub);

    GameObject* reserveArea = Area(page, "Reserve", {kPageSize.x, 320}, {0, -260});
    auto* reserve = reserveArea->AddComponent<FactoryReserveStockDisplay>();
    Label(reserveArea, "Title", "factory.reserve", {600, 60}, {0, 120});
    reserve->SetVolume(FormattedLabel(reserveArea, "Volume", "factory.reserve.volume", {600, 60}, {0, 45}));
    const StepRow reserveRow = StepButtons(reserveArea, "Reserve", reserveSelector, -70);
    reserve->SetMultiplier(reserveSelector);
    reserve->SetAddButton(reserveRow.add);
    reserve->SetSubButton(reserveRow.sub);

    management->SetStateProduction(state);
    management->SetManagementProduction(power);
    management->SetReserveStockDisplay(reserve);
    return management;
}

// Builds the page in two states, with and without a chosen merchant. The slot is also stored in
// the scene, so that the caller can reach it after the build.
FactoryMerchantPage* BuildMerchantPage(GameObject* page, Pelm::UI::Multipliers::Multiplier*& salesSelector,
                                       FactoryWindowScene& scene) {
    auto* merchantPage = page->AddComponent<FactoryMerchantPage>();

    // The slot: the offers button, the hint while nobody is chosen, the chosen merchant.
    auto* slot = page->AddComponent<FactoryMerchantDisplay>();
    // Placed on the page and not under the chosen merchant's area, so the offers can be opened in
    // either state. It begins at x 160, to the right of the hint and the merchant block, which
    // both end at 120.
    slot->SetOpenMerchantsButton(
        ButtonAt(page, "OpenMerchants", "UI/button_blue", {300, 110}, {310, 500}, "factory.merchants.open"));
    auto* emptyHint = FormattedLabel(page, "NoMerchant", "factory.merchant.empty", {580, 110}, {-170, 500});
    // Covers the full page at its centre, so positions inside it read the same as positions on the
    // page. Everything that needs a merchant hangs below it and disappears with it.
    GameObject* chosen = Area(page, "Merchant", kPageSize, {0, 0});

    GameObject* activeObject = Area(chosen, "ActiveMerchant", {580, 300}, {-170, 450});
    Kit::Panel(activeObject, "UI/panel_dark", false);
    auto* active = activeObject->AddComponent<ActiveFactoryMerchantDisplay>();
    active->SetIcon(Kit::Icon(activeObject, {120, 120}, {-210, 70}));
    active->SetName(Label(activeObject, "Name", "", {360, 60}, {70, 100}, 40));
    active->SetSalesDisplay(FormattedLabel(activeObject, "Sales", "factory.merchant.sales", {360, 56}, {70, 35}, 32));
    GameObject* timerObject = Area(activeObject, "Run", {520, 110}, {0, -80});
    auto* timer = timerObject->AddComponent<ProgressTimerDisplay>();
    timer->SetProgressBar(BarAt(timerObject, "Bar", {520, 40}, {0, 25}));
    timer->SetProgressText(FormattedLabel(timerObject, "Left", "factory.time", {240, 50}, {-140, -30}, 30));
    // Sits to the right of the time left, from 0 to 260 against -260 to -20, so both can be read
    // at once while the merchant is stopped.
    auto* stopped = FormattedLabel(timerObject, "Stopped", "factory.merchant.stopped", {260, 50}, {130, -30}, 30);
    Switch* stoppedSwitch = Flag(activeObject);
    ShowWhile(activeObject, stoppedSwitch, {{stopped->gameObject()}});
    active->SetStopedSwitch(stoppedSwitch);
    slot->SetActiveMerchantDisplay(active);

    // The part bound to the chosen merchant: its sales and its level.
    GameObject* activity = Area(chosen, "Activity", {kPageSize.x, 860}, {0, -170});
    GameObject* salesObject = Area(activity, "Sales", {kPageSize.x, 520}, {0, 160});
    auto* sales = salesObject->AddComponent<FactoryMerchantManagementDisplay>();
    sales->SetSales(FormattedLabel(salesObject, "Volume", "factory.merchant.volume", {600, 60}, {0, 220}));
    const StepRow row = StepButtons(salesObject, "Sales", salesSelector, 120);
    sales->SetMultiplier(salesSelector);
    sales->SetAddButton(row.add);
    sales->SetSubButton(row.sub);
    sales->SetProfit(FormattedLabel(salesObject, "Profit", "factory.merchant.profit", {800, 60}, {0, 20}));
    sales->SetSellPrice(FormattedLabel(salesObject, "SellPrice", "factory.merchant.sell_price", {800, 60}, {0, -60}));
    sales->SetMultiplierPrice(
        FormattedLabel(salesObject, "MultiplierPrice", "factory.merchant.multiplier", {800, 60}, {0, -140}));
    // The y counts from the centre of Activity, which is itself at -170, so the panel ends up at
    // -440 on the page.
    LevelProgressDisplay* level = LevelPanel(activity, -270);

    // The switches work together because Activity is a child of Merchant. Empty on: only the hint
    // shows, whatever activity says. Empty off and activity off: the merchant block without sales
    // and level. Empty off and activity on: everything but the hint.
    Switch* emptySwitch = Flag(page);
    Switch* activitySwitch = Flag(page);
    ShowWhile(page, emptySwitch, {{emptyHint->gameObject()}, {chosen, true}});
    ShowWhile(page, activitySwitch, {{activity}});
    merchantPage->SetMerchantDisplay(slot);
    merchantPage->SetMerchantManagementDisplay(sales);
    merchantPage->SetLevelProgressDisplay(level);
    merchantPage->SetEmptySwitch(emptySwitch);
    merchantPage->SetActivitySwitch(activitySwitch);
    scene.merchantSlot = slot;
    return merchantPage;
}

// Follows the merchant page, but with a single switch: production and level hang directly under
// the chosen manager's area, so they appear and vanish together with the portrait. The slot goes
// to the scene here too.
FactoryManagerPage* BuildManagerPage(GameObject* page, FactoryWindowScene& scene) {
    auto* managerPage = page->AddComponent<FactoryManagerPage>();

    auto* slot = page->AddComponent<FactoryManagerDisplay>();
    slot->SetOpenManagersButton(
        ButtonAt(page, "OpenManagers", "UI/button_blue", {300, 110}, {310, 500}, "factory.managers.open"));
    auto* emptyHint = FormattedLabel(page, "NoManager", "factory.manager.empty", {580, 110}, {-170, 500});
    GameObject* chosen = Area(page, "Manager", kPageSize, {0, 0});

    GameObject* activeObject = Area(chosen, "ActiveManager", {580, 300}, {-170, 450});
    Kit::Panel(activeObject, "UI/panel_dark", false);
    auto* active = activeObject->AddComponent<ActiveFactoryManagerDisplay>();
    active->SetIcon(Kit::Icon(activeObject, {120, 120}, {-210, 70}));
    active->SetName(Label(activeObject, "Name", "", {360, 60}, {70, 100}, 40));
    active->SetLevelDisplay(FormattedLabel(activeObject, "Level", "factory.staff.level", {360, 56}, {70, 35}, 32));
    active->SetVolumeProductionDisplay(
        FormattedLabel(activeObject, "Bonus", "factory.manager.bonus", {520, 56}, {0, -70}, 32));
    slot->SetActiveManagerDisplay(active);

    GameObject* productionObject = Area(chosen, "Production", {kPageSize.x, 200}, {0, 150});
    auto* production = productionObject->AddComponent<FactoryManagerProductionDisplay>();
    production->SetCurrentVolume(
        FormattedLabel(productionObject, "Current", "factory.manager.current", {800, 60}, {0, 40}));
    // The current volume and the increase are separate labels, 40 above and 40 below the centre of
    // their area.
    production->SetIncreaseVolume(
        FormattedLabel(productionObject, "Increase", "factory.manager.increase", {800, 60}, {0, -40}));
    LevelProgressDisplay* level = LevelPanel(chosen, -200);

    Switch* emptySwitch = Flag(page);
    // One flag serves both: the hint while there is no manager, the whole Manager area otherwise.
    // It is kept on the page, outside the area it hides.
    ShowWhile(page, emptySwitch, {{emptyHint->gameObject()}, {chosen, true}});
    managerPage->SetManagerDisplay(slot);
    managerPage->SetProductionDisplay(production);
    managerPage->SetLevelProgressDisplay(level);
    managerPage->SetEmptySwitch(emptySwitch);
    scene.managerSlot = slot;
    return managerPage;
}

}  // namespace

// Finds how many ingredient rows the window needs. Recipes of 0, 3 and 2 ingredients give 3. A
// recipe longer than roomForItems stops the build with an error that names its asset.
std::size_t IngredientItemsFor(const std::vector<Config::NamedAsset<Core::Products::Data::ProductConfig>>& products,
                               std::size_t roomForItems) {
    // Starts at 1 and not 0, so the window has one row even when there are no products or no
    // recipe has an ingredient.
    std::size_t longest = 1;
    for (const auto& product : products) {
        const std::size_t count = product.Asset->Recipe.size();
        // Exactly roomForItems ingredients still pass; only a longer recipe is refused.
        if (count > roomForItems)
            Config::ThrowBrokenAsset(product.Path, "Recipe",
                                     std::to_string(count) + " ingredients, the factory window shows at most " +
                                         std::to_string(roomForItems));
        longest = std::max(longest, count);
    }
    return longest;
}

FactoryWindowScene BuildFactoryWindow(GameObject* canvas) {
    using Core::Products::Data::ProductConfig;
    FactoryWindowScene scene;
    // Read before the first object is created, so a refused recipe leaves nothing half-built on
    // the canvas.
    const std::size_t ingredientItems =
        IngredientItemsFor(Config::LoadFolder<ProductConfig>(ProductConfig::Path));

    Kit::WindowFrame frame = Kit::CenteredWindow(canvas, "FactoryWindow", "", kPanelSize);
    auto* window = frame.object->AddComponent<FactoryWindow>();
    window->SetCloseButtons({frame.close});
    window->SetName(frame.title);
    // The switcher and the window point at each other, and the recipe display needs the switcher
    // as well, so it is made before the pages. It also receives the frame's animation and block
    // panel.
    auto* switcher = frame.object->AddComponent<Windows::Factory::FactorySwitcher>();
    switcher->SetFactoryWindow(window);
    switcher->SetWindowAnimation(frame.animation);
    switcher->SetBlockPanel(frame.blockPanel);
    window->SetFactorySwitcher(switcher);

    // The four tabs and their pages; the production page comes first at every opening.
    GameObject* tabsObject = Area(frame.panel, "Tabs", {kPageSize.x, 100}, {0, kPanelSize.y / 2 - 190});
    GameObject* pages = Area(frame.panel, "Pages", kPageSize, {0, kPageY});
    // Names, keys and the page array share one index, and the builders below take page[0] to
    // page[3] by number. A new order has to be applied in all of these places.
    const char* const names[] = {"Production", "Management", "Merchant", "Manager"};
    const char* const keys[] = {"factory.tab.production", "factory.tab.management", "factory.tab.merchant",
                                "factory.tab.manager"};
    std::vector<Engine::Ref<Pelm::UI::SwitchableTabItem>> tabItems;
    GameObject* page[4];
    for (int i = 0; i < 4; ++i) {
        page[i] = Child(std::string(names[i]) + "Page", pages, true);
        Stretch(page[i]);
        // Centres are -360, -120, 120 and 360. With a width of 230 that leaves gaps of 10, and the
        // outer edges at -475 and 475 fit the 960 wide bar.
        Engine::UI::Button* tabButton =
            ButtonAt(tabsObject, std::string(names[i]) + "Tab", "UI/button_grey", {230, 90},
                     {-360.0f + 240.0f * static_cast<float>(i), 0}, keys[i]);
        auto* tab = tabButton->gameObject()->AddComponent<Pelm::UI::SwitchableTabItem>();
        tab->SetButton(tabButton);
        Kit::TabLook(tabButton, tab);
        // The toggle is on the tab's button, which stays in view, and not on the page it shows and
        // hides.
        ShowWhile(tabButton->gameObject(), tab, {{page[i]}});
        tabItems.emplace_back(tab);
    }
    // Called after the loop so that it receives all four items, in the order of the names. The
    // vector is moved from and not used again.
    tabsObject->AddComponent<Pelm::UI::SwitchableTabs>()->SetTabs(std::move(tabItems));

    // These five stay null until the page builders fill them by reference, so the window's
    // multiplier setters have to follow the four builder calls.
    Pelm::UI::Multipliers::Multiplier* upgradeSelector = nullptr;
    Pelm::UI::Multipliers::Multiplier* sellSelector = nullptr;
    Pelm::UI::Multipliers::Multiplier* powerSelector = nullptr;
    Pelm::UI::Multipliers::Multiplier* reserveSelector = nullptr;
    Pelm::UI::Multipliers::Multiplier* salesSelector = nullptr;
    // The production builder returns two selectors, one for upgrades and one for sales, and the
    // order of the last two arguments decides which is which.
    window->SetProductionPageDisplay(
        BuildProductionPage(page[0], window, switcher, ingredientItems, scene, upgradeSelector, sellSelector));
    window->SetManagementPage(BuildManagementPage(page[1], powerSelector, reserveSelector));
    window->SetMerchantPage(BuildMerchantPage(page[2], salesSelector, scene));
    window->SetManagerPage(BuildManagerPage(page[3], scene));
    window->SetUpgradeProductionMultiplier(upgradeSelector);
    window->SetSellProductsMultiplier(sellSelector);
    window->SetManagementProductionMultiplier(powerSelector);
    window->SetFactoryReserveStockMultiplier(reserveSelector);
    window->SetManagementMerchantMultiplier(salesSelector);
    // The block panel lies over everything the window holds.
    frame.blockPanel->transform()->SetAsLastSibling();

    scene.window = window;
    // BuildProductionPage has already added production to this list, so the window goes in at the
    // front: the order becomes window, production. With push_back the production display would
    // come before its window.
    scene.start.Immediate.insert(scene.start.Immediate.begin(), window);
    // Of everything built here, only the window is listed for tear-down.
    scene.start.Destroyable.push_back(window);
    return scene;
}

}  // namespace Game::Scenes
