/*
 * Binds the order factory displays below its transform to the island's order factories and opens
 * one window for a tapped display. Init does the binding, and a display it leaves unbound is
 * ignored by OnSelected. _isOpen is raised for each opened window and lowered by that window's
 * Closing event, whose subscription is separate from the one for taps.
 */
#include "game/ui/world/OrderFactorySelector.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/model/economy/island/Island.h"
#include "game/model/economy/orders/OrderFactory.h"
#include "game/model/economy/orders/OrderFactoryCollection.h"
#include "game/model/state/GameInfo.h"
#include "game/ui/input/FactoryTapSelector.h"
#include "game/ui/windows/orders/OrderFactoryWindow.h"
#include "game/ui/world/OrderFactoryDisplay.h"

namespace Game::UI {

namespace {

// Searches the descendants depth first, leaving out the parent itself. Raw pointers are enough
// because Init uses the list at once and then drops it.
void CollectDisplays(const Engine::Transform& parent, std::vector<OrderFactoryDisplay*>& out) {
    for (Engine::Transform* child : parent.children()) {
        for (auto* display : child->gameObject()->GetComponents<OrderFactoryDisplay>()) out.push_back(display);
        CollectDisplays(*child, out);
    }
}

}  // namespace

void OrderFactorySelector::Init() {
    Game::GameInfo* gameInfo = Game::GameInfo::Instance();
    Game::Island* island = gameInfo ? gameInfo->Island() : nullptr;
    if (island == nullptr) return;
    std::vector<OrderFactoryDisplay*> displays;
    CollectDisplays(*transform(), displays);
    // A display whose Id matches no order factory keeps what it had, which is null until a first
    // binding.
    for (OrderFactoryDisplay* display : displays)
        if (Game::OrderFactory* factory = island->OrderFactories().GetItem(display->Id())) display->Init(*factory);
}

void OrderFactorySelector::SetTapSelector(Game::FactoryTapSelector* selector) {
    _tapSelector = selector;
    // Set on a live selector: follow the new one at once.
    if (isActiveAndEnabled()) {
        // Disabling first drops the old selector's subscription. With a null selector OnEnable
        // then adds none, so taps stay off.
        OnDisable();
        OnEnable();
    }
}

void OrderFactorySelector::OnEnable() {
    if (auto* taps = _tapSelector.get())
        selected_ = taps->ProductionOrderSelected().Subscribe(
            [this](OrderFactoryDisplay& display) { OnSelected(display); });
}

void OrderFactorySelector::OnSelected(OrderFactoryDisplay& display) {
    if (_isOpen) return;
    Game::OrderFactory* factory = display.OrderFactory();
    if (factory == nullptr || !factory->IsOpen()) return;
    Windows::OrderFactoryWindow* window = _orderFactoryWindow.get();
    if (window == nullptr || window->State() != Pelm::UI::Windows::Window::StateWindow::Close) return;
    _isOpen = true;
    window->Open(*factory);
    closing_ = window->Closing().Subscribe([this](Pelm::UI::Windows::Window*) {
        closing_.Disconnect();
        _isOpen = false;
    });
}

}  // namespace Game::UI
