#include "game/scenes/StaffWindowsScene.h"

#include <functional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "framework/ui/purchased/DoubleBuyButton.h"
#include "framework/ui/purchased/IntBuyButton.h"
#include "framework/ui/purchasing/PurchaseButton.h"
#include "framework/ui/switches/toggles/ButtonActivityToggle.h"
#include "framework/ui/switches/toggles/EntitiesActivityToggle.h"
#include "game/scenes/SceneKit.h"

namespace Game::Scenes {

namespace {

using Engine::GameObject;
using Kit::Child;
using Kit::Place;
using Kit::Stretch;
using Pelm::Switches::Toggles::EntitiesActivityToggle;

constexpr Engine::Vector2 kPanelSize{1000, 1660};
constexpr float kListHeight = 1420;

// A buy button filling its spot: the currency's icon, the price, and usable only while the balance covers it.
template <class Buy>
Buy* BuyButton(GameObject* parent, const std::string& name, const std::string& icon) {
    GameObject* object = Child(name, parent, true);
    Stretch(object);
    Kit::Panel(object, "UI/button");
    auto* press = object->AddComponent<Engine::UI::Button>();
    GameObject* iconObject = Child("Icon", object, true);
    Place(iconObject, {64, 64}, {-70, 0});
    auto* image = iconObject->AddComponent<Engine::UI::Image>();
    image->SetSprite(icon);
    image->SetRaycastTarget(false);
    GameObject* priceObject = Child("Price", object, true);
    Place(priceObject, {130, 80}, {30, 0});
    auto* buy = object->AddComponent<Buy>();
    buy->SetButton(press);
    buy->SetPriceTmp(Kit::TextOn(priceObject, 40));
    auto* toggle = object->AddComponent<Pelm::Switches::Toggles::ButtonActivityToggle>();
    toggle->SetState(buy);
    toggle->SetButton(press);
    return buy;
}

GameObject* Shown(GameObject* object, bool isReverse, std::vector<EntitiesActivityToggle::EntityData>& into) {
    into.push_back({object, isReverse});
    return object;
}

// One list window: the frame, the column the rows are laid out in, and the row template.
template <class Window>
Window* OffersWindow(GameObject* canvas, const std::string& name, const std::string& titleKey,
                     typename Window::ItemTemplate rowTemplate, StartLists& start) {
    Kit::WindowFrame frame = Kit::CenteredWindow(canvas, name, titleKey, kPanelSize);
    auto* window = frame.object->AddComponent<Window>();
    window->SetCloseButtons({frame.close});
    GameObject* list = Child("Items", frame.panel, true);
    Place(list, {StaffRow::Width, kListHeight}, {0, -70});
    auto* layout = list->AddComponent<Engine::UI::VerticalLayoutGroup>();
    layout->SetSpacing(16);
    layout->SetChildAlignment(Engine::UI::TextAnchor::UpperCenter);
    window->SetParentItems(list);
    window->SetItemTemplate(std::move(rowTemplate));
    start.Spread.push_back(window);
    return window;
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
    payments->SetGoldButton(
        BuyButton<Pelm::Common::Purchased::DoubleBuyButton>(object, "Gold", "Icons/Currencies/gold"));
    payments->SetGemsButton(
        BuyButton<Pelm::Common::Purchased::IntBuyButton>(object, "Gems", "Icons/Currencies/gem"));
    payments->SetManagersButton(
        BuyButton<Pelm::Common::Purchased::IntBuyButton>(object, "Masters", "Icons/Currencies/master"));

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
    row.object->SetActive(false);
    Place(row.object, {StaffRow::Width, StaffRow::Height}, {0, 0});
    Kit::Panel(row.object, "UI/panel", false);

    GameObject* icon = Child("Icon", row.object, true);
    Place(icon, {180, 180}, {-350, 0});
    row.icon = icon->AddComponent<Engine::UI::Image>();
    row.icon->SetRaycastTarget(false);
    row.name = Kit::Label(row.object, "Name", "", {StaffRow::LabelWidth, 56}, {StaffRow::LabelX, 90}, 44);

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
    std::vector<EntitiesActivityToggle::EntityData> bought;
    Shown(select->gameObject(), false, bought);
    Shown(row.paymentButtons->gameObject(), true, bought);
    auto* boughtToggle = row.object->AddComponent<EntitiesActivityToggle>();
    boughtToggle->SetState(row.purchasedSwitch);
    boughtToggle->SetEntities(std::move(bought));
    std::vector<EntitiesActivityToggle::EntityData> chosen;
    Shown(selectLabel->gameObject(), false, chosen);
    Shown(chosenLabel->gameObject(), true, chosen);
    auto* chosenToggle = row.object->AddComponent<EntitiesActivityToggle>();
    chosenToggle->SetState(row.selectButton);
    chosenToggle->SetEntities(std::move(chosen));
    return row;
}

Pelm::Localizations::FormattedLocalizedTmp* StaffRowLine(const StaffRow& row, const char* name,
                                                         const char* key, int line) {
    return Kit::FormattedLabel(row.object, name, key, {StaffRow::LabelWidth, StaffRow::LineHeight},
                               {StaffRow::LabelX, StaffRow::LineY(line)}, 32);
}

Game::UI::Windows::FactoryManagersWindow* BuildFactoryManagersWindow(GameObject* canvas, StartLists& start) {
    return OffersWindow<Game::UI::Windows::FactoryManagersWindow>(canvas, "FactoryManagersWindow",
                                                                  "staff.managers.title", ManagerRow, start);
}

Game::UI::Windows::FactoryMerchants::FactoryMerchantsWindow* BuildFactoryMerchantsWindow(GameObject* canvas,
                                                                                         StartLists& start) {
    return OffersWindow<Game::UI::Windows::FactoryMerchants::FactoryMerchantsWindow>(
        canvas, "FactoryMerchantsWindow", "staff.merchants.title", MerchantRow, start);
}

}  // namespace Game::Scenes
