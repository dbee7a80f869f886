// The pop-up windows that list a factory's manager and merchant offers, and
// the parts every staff offer row shares (also used by the expedition
// managers window). The windows join the canvas inactive; the factory window's
// slots open them with the factory's offers.
#pragma once

#include <string>
#include <utility>

#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/localization/LocalizedTmp.h"
#include "framework/ui/switches/ButtonSwitch.h"
#include "framework/ui/switches/State.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/StartLists.h"
#include "game/ui/widgets/PaymentButtons.h"
#include "game/ui/windows/staff/FactoryManagersWindow.h"
#include "game/ui/windows/staff/FactoryMerchantsWindow.h"

namespace Game::Scenes {

// Both windows are started with the frame-spread list (they keep the player's currencies).
Game::UI::Windows::FactoryManagersWindow* BuildFactoryManagersWindow(Engine::GameObject* canvas,
                                                                     StartLists& start);
Game::UI::Windows::FactoryMerchants::FactoryMerchantsWindow* BuildFactoryMerchantsWindow(
    Engine::GameObject* canvas, StartLists& start);

// The price row of an offer: a gold, a gems, a masters and a real-money button on one spot (the
// offer's payment kind shows one) and the not-available panel that stands in for real money.
Game::UI::PaymentButtons* BuildPaymentButtons(Engine::GameObject* parent, Engine::Vector2 size,
                                              Engine::Vector2 position);

// The shared parts of an offer row, built inactive (its window shows it once bound). The row's own
// labels go in the middle column, at LineY(i) for line i below the name.
struct StaffRow {
    static constexpr float Width = 940;
    static constexpr float Height = 260;
    static constexpr float LabelX = -40;
    static constexpr float LabelWidth = 440;
    static constexpr float LineHeight = 42;
    static float LineY(int line) { return 40 - 45.0f * static_cast<float>(line); }

    Engine::GameObject* object = nullptr;
    Engine::UI::Image* icon = nullptr;
    Pelm::Localizations::LocalizedTmp* name = nullptr;
    // On once bought: the select button shows instead of the price row.
    Pelm::Switches::Common::Switch* purchasedSwitch = nullptr;
    Game::UI::PaymentButtons* paymentButtons = nullptr;
    Pelm::Switches::ButtonSwitch* selectButton = nullptr;
};
StaffRow BuildStaffRow(Engine::GameObject* parent, const char* name);

// Hands the shared parts to a row component.
template <class Item>
void SetStaffRow(Item* item, const StaffRow& row) {
    item->SetIcon(row.icon);
    item->SetName(row.name);
    item->SetPurchasedSwitch(row.purchasedSwitch);
    item->SetPaymentButtons(row.paymentButtons);
    item->SetSelectButton(row.selectButton);
}

// A label of a row's middle column on line i.
Pelm::Localizations::FormattedLocalizedTmp* StaffRowLine(const StaffRow& row, const char* name,
                                                         const char* key, int line);

// A window listing offers (the staff windows and the expedition managers window): the frame, the
// column its rows are laid out in (`listHeight` high, its centre at `listY`) and the row template. Started
// with the frame-spread list.
template <class Window>
Window* BuildOffersWindow(Engine::GameObject* canvas, const std::string& name, const std::string& titleKey,
                          Engine::Vector2 panelSize, float listHeight, float listY,
                          typename Window::ItemTemplate rowTemplate, StartLists& start) {
    Kit::WindowFrame frame = Kit::CenteredWindow(canvas, name, titleKey, panelSize);
    auto* window = frame.object->AddComponent<Window>();
    window->SetCloseButtons({frame.close});
    Engine::GameObject* list = Kit::Child("Items", frame.panel, true);
    Kit::Place(list, {StaffRow::Width, listHeight}, {0, listY});
    Kit::StackDown(list, 16);
    window->SetParentItems(list);
    window->SetItemTemplate(std::move(rowTemplate));
    start.Spread.push_back(window);
    return window;
}

}  // namespace Game::Scenes
