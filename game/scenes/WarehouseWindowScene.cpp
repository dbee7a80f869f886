/*
 * Assembles the warehouse pop-up from scene objects and wires its components to one another; no
 * stock is read here. BuildWarehouseWindow makes the frame first, then the product list and the
 * upgrade page in its panel, and finally hands both to the window together with their step
 * selectors. ProductRow is not called here but given to the list as its row factory. Inside a row
 * a Switch is the usual link: one component holds it, and a text's colour or a button's
 * pressability follows.
 */
#include "game/scenes/WarehouseWindowScene.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "framework/localization/LocalizedTmp.h"
#include "framework/ui/layout/VerticalLayoutGroupDisplay.h"
#include "framework/ui/switches/ButtonSwitch.h"
#include "framework/ui/switches/State.h"
#include "framework/ui/switches/toggles/GraphicColorToggle.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/TimedUpgradeScene.h"
#include "game/ui/widgets/MultipleSellButton.h"
#include "game/ui/windows/factory/FactoryWindow.h"
#include "game/ui/windows/warehouse/WarehouseUpgradeDisplay.h"
#include "game/ui/windows/warehouse/WarehouseWindow.h"

namespace Game::Scenes {

namespace {

using Engine::GameObject;
using Engine::Vector2;
using Kit::Child;
using Kit::FormattedLabel;
using Kit::Place;
using Pelm::Switches::Common::Switch;
using namespace Game::UI;

constexpr Vector2 kPanelSize{1000, 1700};
constexpr Vector2 kRowSize{940, 200};
constexpr Vector2 kListSize{940, 880};
// Measured from the panel's centre, the list spans 170 ± 440, so -270 to 610. The products area is
// 110 taller (990) and centred 55 higher, at 225: its bottom edge is also -270, and the extra 110
// stays free above the list.
constexpr float kListY = 170;
constexpr float kUpgradeY = -555;
constexpr Engine::Color kGood{0.35f, 0.85f, 0.35f, 1};
constexpr Engine::Color kBad{0.95f, 0.35f, 0.3f, 1};

// One product row, built inactive; the list draws its content ("Main") while it is in view.
WarehouseProductItem* ProductRow(GameObject* parent) {
    GameObject* main = nullptr;
    // The call fills `main` with the row's content object, so it has to come before the children
    // below are made.
    auto* item = Kit::ListRow<WarehouseProductItem>(parent, "WarehouseProduct", kRowSize, main);

    // Offsets count from the row's centre, x from -470 to 470: the icon ends at -315, the texts
    // take -300 to 0, the two rates 10 to 240, the buttons 250 to 460. Widening one column means
    // moving the next.
    item->SetIcon(Kit::Icon(main, {140, 140}, {-385, 0}));
    item->SetName(Kit::Label(main, "Name", "", {300, 56}, {-150, 60}, 40));
    item->SetInStock(FormattedLabel(main, "InStock", "warehouse.in_stock", {300, 44}, {-150, 5}, 32));
    item->SetSellPrice(FormattedLabel(main, "SellPrice", "warehouse.price", {300, 44}, {-150, -50}, 32));
    item->SetProduced(FormattedLabel(main, "Produced", "warehouse.produced", {230, 44}, {125, 30}, 30));
    auto* consumption = FormattedLabel(main, "Consumption", "warehouse.consumption", {230, 44}, {125, -25}, 30);
    item->SetConsumption(consumption);
    // The consumption shows green while production covers it.
    auto* enough = consumption->gameObject()->AddComponent<Switch>();
    auto* colour = consumption->gameObject()->AddComponent<Pelm::Switches::Toggles::GraphicColorToggle>();
    // The toggle and the item share this one switch: the item sets it, the toggle only paints.
    colour->SetState(enough);
    colour->SetColorOn(kGood);
    colour->SetColorOff(kBad);
    item->SetEnoughProductionSwitch(enough);

    Engine::UI::Button* sellPress = Kit::ButtonAt(main, "Sell", "UI/button", {210, 84}, {355, 45});
    auto* sell = sellPress->gameObject()->AddComponent<MultipleSellButton>();
    sell->SetButton(sellPress);
    sell->SetMultiplierDisplay(FormattedLabel(sellPress->gameObject(), "Count", "warehouse.sell", {200, 40}, {0, 18}, 28));
    GameObject* priceObject = Child("Price", sellPress->gameObject(), true);
    Place(priceObject, {200, 36}, {0, -20});
    sell->SetTotalSellPrice(Kit::TextOn(priceObject, 28));
    // The sell component and the button's pressability must get the same switch, or the button
    // would not follow the stock.
    auto* inStock = sellPress->gameObject()->AddComponent<Switch>();
    sell->SetSwitch(inStock);
    Kit::PressableWhile(sellPress, inStock);
    item->SetSellButton(sell);

    Engine::UI::Button* goPress =
        Kit::ButtonAt(main, "GoToFactory", "UI/button_blue", {210, 70}, {355, -55}, "warehouse.factory");
    auto* go = goPress->gameObject()->AddComponent<Pelm::Switches::ButtonSwitch>();
    go->SetButton(goPress);
    // The ButtonSwitch is itself the condition for pressing its own button, so no separate Switch
    // is added.
    Kit::PressableWhile(goPress, go);
    item->SetGoToFactoryButton(go);
    return item;
}

}  // namespace

WarehouseWindow* BuildWarehouseWindow(GameObject* canvas, FactoryWindow* factoryWindow, StartLists& start,
                                      WarehouseWindowParts* parts) {
    Kit::WindowFrame frame = Kit::CenteredWindow(canvas, "WarehouseWindow", "warehouse.title", kPanelSize);
    auto* window = frame.object->AddComponent<WarehouseWindow>();
    window->SetCloseButtons({frame.close});

    // The products: the sell step above the list.
    GameObject* productsObject = Child("Products", frame.panel, true);
    Place(productsObject, {kListSize.x, kListSize.y + 110}, {0, kListY + 55});
    auto* products = productsObject->AddComponent<WarehouseProductsDisplay>();
    // In the band between the list's top and the area's.
    Kit::Label(productsObject, "SellStepLabel", "warehouse.sell_step", {300, 60}, {-180, kListSize.y / 2}, 34);
    Pelm::UI::Multipliers::Multiplier* sellStep =
        Kit::StepSelector(productsObject, "SellStep", {160, 80}, {60, kListSize.y / 2});
    // With the list lowered by 55, its top is at -55 + 440 = 385 and the area's at 495. The label
    // and the selector sit at 440, halfway between.
    const Kit::ScrolledList list = Kit::ScrollList(productsObject, "List", kListSize, {0, -55}, 12);
    products->SetMultiplier(sellStep);
    products->SetParentItems(list.content);
    products->SetLayoutGroup(list.list);
    products->SetItemTemplate(ProductRow);
    products->SetFactoryWindow(factoryWindow);

    // The capacity upgrade under the list.
    GameObject* upgradeObject = Child("Upgrade", frame.panel, true);
    Place(upgradeObject, kTimedUpgradePageSize, {0, kUpgradeY});
    // Filled by the page builder below; it is null until that call returns.
    Pelm::UI::Multipliers::Multiplier* investStep = nullptr;
    auto* upgrade = BuildTimedUpgradePage<WarehouseUpgradeDisplay, WarehouseUpgradeProductItem>(
        upgradeObject, "upgrade.capacity", investStep);

    window->SetProductsDisplay(products);
    window->SetUpgradeDisplay(upgrade);
    window->SetProductsMultiplier(sellStep);
    window->SetImprovementsMultiplier(investStep);
    frame.blockPanel->transform()->SetAsLastSibling();

    Engine::UI::Button* open =
        Kit::WindowOpenButton(canvas, "OpenWarehouse", {200, 110}, {-420, -870}, "warehouse.open", window);
    // The caller may pass no `parts`; the button and the upgrade object exist in the scene either
    // way.
    if (parts) *parts = {open, upgradeObject};

    start.Spread.push_back(window);
    // The products and the upgrade page are listed for destruction beside the window, while only
    // the window joins the spread list.
    start.Destroyable.push_back(window);
    start.Destroyable.push_back(products);
    start.Destroyable.push_back(upgrade);
    return window;
}

}  // namespace Game::Scenes
