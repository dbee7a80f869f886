/*
 * Builds the manager and merchant offer windows from shared row and payment parts. Each window is
 * given a row function instead of finished rows; that function gets an inactive row from
 * BuildStaffRow, hands the common parts to its item with SetStaffRow and adds its own lines with
 * StaffRowLine. The price buttons and the select button occupy one place in the row, and the
 * purchased switch decides which of them is active.
 */
#include "game/scenes/StaffWindowsScene.h"

#include <functional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "framework/ui/purchased/DoubleBuyButton.h"
#include "framework/ui/purchased/IntBuyButton.h"
#include "framework/ui/purchasing/PurchaseButton.h"
#include "game/scenes/SceneKit.h"

namespace Game::Scenes {

namespace {

using Engine::GameObject;
using Kit::Child;
using Kit::Place;
using Kit::Stretch;

constexpr Engine::Vector2 kPanelSize{1000, 1660};
// Centred at -70, the list runs from 640 down to -780 in a panel that reaches 830 each way. Rows
// are 260 high with 16 between them, so five take 1364 of the 1420 and a sixth would not fit.
constexpr float kListHeight = 1420;
constexpr float kListY = -70;

// A buy button filling its spot: the currency's icon, the price, and usable only while the balance covers it.
template <class Buy>
Buy* BuyButton(GameObject* parent, const std::string& name, const std::string& icon) {
    GameObject* object = Child(name, parent, true);
    Stretch(object);
    Kit::Panel(object, "UI/button");
    auto* press = object->AddComponent<Engine::UI::Button>();
    // Icon and price keep fixed offsets whatever the button's size. The icon's left edge is at
    // -102, so a button narrower than 204 would not hold it; staff rows use 230.
    Kit::Icon(object, {64, 64}, {-70, 0}, icon);
    auto* buy = object->AddComponent<Buy>();
    buy->SetButton(press);
    buy->SetPriceTmp(Kit::TextOn(Kit::Area(object, "Price", {130, 80}, {30, 0}), 40));
    Kit::PressableWhile(press, buy);
    return buy;
}

Game::UI::Windows::FactoryManagerOfferItem* ManagerRow(GameObject* parent) {
    const StaffRow row = BuildStaffRow(parent, "ManagerOffer");
    auto* item = row.object->AddComponent<Game::UI::Windows::FactoryManagerOfferItem>();
    SetStaffRow(item, row);
    item->SetMaximumLevelDisplay(StaffRowLine(row, "MaximumLevel", "staff.maximum_level", 0));
    item->SetVolumeOfProductionDisplay(StaffRowLine(row, "Production", "staff.manager.production", 1));
    item->SetIncreasePerLevelDisplay(StaffRowLine(row, "PerLevel", "staff.manager.per_level", 2));
    return item;
}

Game::UI::Windows::FactoryMerchants::FactoryMerchantOfferItem* MerchantRow(GameObject* parent) {
    const StaffRow row = BuildStaffRow(parent, "MerchantOffer");
    auto* item = row.object->AddComponent<Game::UI::Windows::FactoryMerchants::FactoryMerchantOfferItem>();
    SetStaffRow(item, row);
    item->SetMaximumLevelDisplay(StaffRowLine(row, "MaximumLevel", "staff.maximum_level", 0));
    item->SetSalesDisplay(StaffRowLine(row, "Sales", "staff.merchant.sales", 1));
    item->SetPriceDisplay(StaffRowLine(row, "Price", "staff.merchant.price", 2));
    item->SetExecutionTimeDisplay(StaffRowLine(row, "ExecutionTime", "staff.merchant.time", 3));
    return item;
}

}  // namespace

Game::UI::PaymentButtons* BuildPaymentButtons(GameObject* parent, Engine::Vector2 size,
                                              Engine::Vector2 position) {
    GameObject* object = Child("PaymentButtons", parent, true);
    Place(object, size, position);
    auto* payments = object->AddComponent<Game::UI::PaymentButtons>();
    // The buttons all stretch over the same rectangle, and nothing here turns the unused ones off:
    // that choice is left to PaymentButtons. Gold is priced through the double variant, gems and
    // masters through the int one.
    payments->SetGoldButton(
        BuyButton<Pelm::Common::Purchased::DoubleBuyButton>(object, "Gold", "Icons/Currencies/gold"));
    payments->SetGemsButton(
        BuyButton<Pelm::Common::Purchased::IntBuyButton>(object, "Gems", "Icons/Currencies/gem"));
    payments->SetManagersButton(
        BuyButton<Pelm::Common::Purchased::IntBuyButton>(object, "Masters", "Icons/Currencies/master"));

    // Real money has no in-game balance to compare with, so this button gets no PressableWhile.
    // Its label is 20 smaller each way, 210 by 90 in a staff row.
    GameObject* real = Child("Real", object, true);
    Stretch(real);
    Kit::Panel(real, "UI/button");
    real->AddComponent<Engine::UI::Button>();
    auto* purchase = real->AddComponent<Pelm::Purchasing::PurchaseButton>();
    purchase->SetPriceDisplay(
        Kit::FormattedLabel(real, "Price", "staff.real.price", {size.x - 20, size.y - 20}, {0, 0}));
    payments->SetRealButton(purchase);

    GameObject* notAvailable = Child("NotAvailable", object, true);
    Stretch(notAvailable);
    Kit::Panel(notAvailable, "UI/button_grey", false);
    Kit::Label(notAvailable, "Text", "staff.not_available", {size.x - 20, size.y - 20}, {0, 0}, 34);
    notAvailable->SetActive(false);
    payments->SetNotAvailablePanel(notAvailable);
    return payments;
}

StaffRow BuildStaffRow(GameObject* parent, const char* name) {
    StaffRow row;
    row.object = Child(name, parent, true);
    // Switched off before any component joins, so creation hooks wait until the row is fully
    // wired. Moved further down, they could run on missing parts.
    row.object->SetActive(false);
    Place(row.object, {StaffRow::Width, StaffRow::Height}, {0, 0});
    Kit::Panel(row.object, "UI/panel", false);

    row.icon = Kit::Icon(row.object, {180, 180}, {-350, 0});
    row.name = Kit::Label(row.object, "Name", "", {StaffRow::LabelWidth, 56}, {StaffRow::LabelX, 90}, 44);

    // Across the row the icon spans -440 to -260, the labels -260 to 180 and the buttons 215 to
    // 445, inside the right edge at 470.
    constexpr Engine::Vector2 kButtonSize{230, 110};
    constexpr Engine::Vector2 kButtonPlace{330, 0};
    row.paymentButtons = BuildPaymentButtons(row.object, kButtonSize, kButtonPlace);
    Engine::UI::Button* select =
        Kit::ButtonAt(row.object, "Select", "UI/button_blue", kButtonSize, kButtonPlace);
    row.selectButton = select->gameObject()->AddComponent<Pelm::Switches::ButtonSwitch>();
    row.selectButton->SetButton(select);
    auto* selectLabel = Kit::Label(select->gameObject(), "SelectLabel", "staff.select", {210, 90}, {0, 0});
    auto* chosenLabel = Kit::Label(select->gameObject(), "ChosenLabel", "staff.chosen", {210, 90}, {0, 0});

    // Bought offers show the select button instead of the price; the button's label says whether it is
    // chosen.
    row.purchasedSwitch = row.object->AddComponent<Pelm::Switches::Common::Switch>();
    // A true flag reverses the toggle, so the payment buttons are active while the switch is off.
    // Opposite flags are needed because both occupy the same place.
    Kit::ActivityToggle(row.object, row.purchasedSwitch,
                        {{select->gameObject(), false}, {row.paymentButtons->gameObject(), true}});
    Kit::ActivityToggle(row.object, row.selectButton,
                        {{selectLabel->gameObject(), false}, {chosenLabel->gameObject(), true}});
    return row;
}

Pelm::Localizations::FormattedLocalizedTmp* StaffRowLine(const StaffRow& row, const char* name,
                                                         const char* key, int line) {
    return Kit::FormattedLabel(row.object, name, key, {StaffRow::LabelWidth, StaffRow::LineHeight},
                               {StaffRow::LabelX, StaffRow::LineY(line)}, 32);
}

Game::UI::Windows::FactoryManagersWindow* BuildFactoryManagersWindow(GameObject* canvas, StartLists& start) {
    // ManagerRow is passed as a function and not called here. The helper also adds the window to
    // start.Spread, so callers need not.
    return BuildOffersWindow<Game::UI::Windows::FactoryManagersWindow>(
        canvas, "FactoryManagersWindow", "staff.managers.title", kPanelSize, kListHeight, kListY, ManagerRow,
        start);
}

Game::UI::Windows::FactoryMerchants::FactoryMerchantsWindow* BuildFactoryMerchantsWindow(GameObject* canvas,
                                                                                         StartLists& start) {
    return BuildOffersWindow<Game::UI::Windows::FactoryMerchants::FactoryMerchantsWindow>(
        canvas, "FactoryMerchantsWindow", "staff.merchants.title", kPanelSize, kListHeight, kListY,
        MerchantRow, start);
}

}  // namespace Game::Scenes
