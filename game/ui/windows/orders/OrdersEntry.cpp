/*
 * Keeps the HUD's order controls in step with the model by pairing each subscription with an
 * immediate evaluation, so the state is right before an event arrives. OrdersUnlockChecker holds
 * the availability flag, read from its region; StateOrderButton copies that flag to a switch, and
 * OpenArtifacts picks a window by it. The badge works in two steps: an ActiveOrder per factory
 * works out its own full flag, and OrderCompleteChecker combines them. Both checkers need Init
 * first, and their Destroy drops the subscriptions.
 */
#include "game/ui/windows/orders/OrdersEntry.h"

#include <cstddef>

#include "config/orders/OrderFactoryConfig.h"
#include "engine/core/Debug.h"
#include "game/model/economy/island/Island.h"
#include "game/model/economy/island/IslandRegion.h"
#include "game/model/economy/island/RegionCollection.h"
#include "game/model/economy/orders/OrderFactory.h"
#include "game/model/economy/orders/OrderFactoryCollection.h"
#include "game/model/economy/products/Product.h"
#include "game/model/state/GameInfo.h"
#include "game/ui/windows/orders/OrdersWindow.h"

namespace Game::UI::Windows {

// ---- a region asked for ----

void RegionRequiredProductItem::Init(Game::IslandRegion& region) {
    _islandRegion = &region;
    if (auto* image = _icon.get()) image->SetSprite(region.Product().Config().Icon);
    // An active item has already run OnEnable, either returning early without a region or
    // subscribing to the previous one. Running the pair again moves it to the new region; an
    // inactive item does this when it is next enabled.
    if (isActiveAndEnabled()) {
        OnDisable();
        OnEnable();
    }
}

void RegionRequiredProductItem::OnEnable() {
    if (_islandRegion == nullptr) return;  // not bound yet
    Show();
    opened_ = _islandRegion->Opened().Subscribe([this](Game::IslandRegion&) { Show(); });
}

void RegionRequiredProductItem::Show() {
    if (auto* state = _availableSwitch.get()) state->SetState(_islandRegion->IsOpen());
}

// ---- the lock window ----

void OrdersLockWindow::Init(Game::IslandRegion& lastRegion) {
    if (auto* label = _regionsRequiredDisplay.get()) label->SetValue(lastRegion.Id());
    Game::GameInfo* gameInfo = Game::GameInfo::Instance();
    if (gameInfo == nullptr || gameInfo->Island() == nullptr) return;
    Game::RegionCollection& regions = gameInfo->Island()->Regions();
    // Ids start at 1 and items at 0: for a last region of id 3, ids 1 to 3 go to items 0 to 2. An
    // id with no item or no region is skipped.
    for (int id = 1; id <= lastRegion.Id(); ++id) {
        const auto index = static_cast<std::size_t>(id - 1);
        RegionRequiredProductItem* item = index < _productItems.size() ? _productItems[index].get() : nullptr;
        Game::IslandRegion* region = regions.GetItem(id);
        if (item != nullptr && region != nullptr) item->Init(*region);
    }
}

// ---- the orders button ----

void OrdersUnlockChecker::SetOrdersWindow(OrdersWindow* window) { _ordersWindow = window; }

void OrdersUnlockChecker::Init() {
    Game::GameInfo* gameInfo = Game::GameInfo::Instance();
    if (gameInfo == nullptr || gameInfo->Island() == nullptr) return;
    Game::Island& island = *gameInfo->Island();
    // The data set's checks guarantee the first factory and its region.
    Game::OrderFactory* first = island.OrderFactories().GetItem(Core::Orders::Data::OrderFactoryConfig::FirstId);
    _region = first ? island.Regions().GetItem(first->Config().UnlockRegionId) : nullptr;
    if (_region == nullptr) {
        Engine::Debug::LogError("[OrdersUnlockChecker] No unlock region for the orders");
        return;
    }
    opened_ = _region->Opened().Subscribe([this](Game::IslandRegion&) { Evaluate(); });
    if (auto* window = _ordersLockWindow.get()) window->Init(*_region);
    if (auto* button = _openOrdersButton.get())
        click_ = button->onClick().Subscribe([this] { OpenArtifacts(); });
    // The flag starts false, so a region that is already open raises the change here, while a
    // closed one raises nothing.
    Evaluate();
}

void OrdersUnlockChecker::Destroy() {
    opened_.Disconnect();
    click_.Disconnect();
}

void OrdersUnlockChecker::Evaluate() {
    const bool available = _region != nullptr && _region->IsOpen();
    if (available == _isAvailable) return;
    _isAvailable = available;
    availableChanged_.Raise(available);
}

void OrdersUnlockChecker::OpenArtifacts() {
    Pelm::UI::Windows::Window* window =
        _isAvailable ? _ordersWindow.get() : static_cast<Pelm::UI::Windows::Window*>(_ordersLockWindow.get());
    if (window != nullptr) window->Open();
}

void StateOrderButton::OnEnable() {
    OrdersUnlockChecker* checker = _ordersUnlockChecker.get();
    if (checker == nullptr) return;
    // The checker raises its event only when the flag flips, so the present value has to be read
    // on each enabling.
    if (auto* state = _openSwitch.get()) state->SetState(checker->IsAvailable());
    changed_ = checker->AvailableChanged().Subscribe([this](bool available) {
        if (auto* state = _openSwitch.get()) state->SetState(available);
    });
}

// ---- the badge ----

OrderCompleteChecker::ActiveOrder::ActiveOrder(Game::OrderFactory& factory) : _factory(factory) {
    // A change may bring a different order, so Watch moves to its product group before the flag is
    // worked out again.
    changed_ = factory.ProductionOrder().Changed().Subscribe([this](Game::ProductionOrder&) {
        Watch();
        Evaluate();
    });
    // A factory that opens with its order already full (kept over a prestige) lights the badge too.
    opened_ = factory.Opened().Subscribe([this](Game::OrderFactory&) { Evaluate(); });
    Watch();
    Evaluate();
}

Game::ProductionOrder& OrderCompleteChecker::ActiveOrder::ProductionOrder() const {
    return _factory.ProductionOrder();
}

void OrderCompleteChecker::ActiveOrder::Watch() {
    // Dropped even when there is no new order, so the previous group cannot go on triggering
    // evaluations.
    fulled_.Disconnect();
    if (Game::Order* order = _factory.ProductionOrder().Order())
        fulled_ = order->InvestmentProducts().Fulled().Subscribe([this] { Evaluate(); });
}

void OrderCompleteChecker::ActiveOrder::Evaluate() {
    Game::Order* order = _factory.ProductionOrder().Order();
    _isFull = order != nullptr && order->InvestmentProducts().IsFull() && _factory.IsOpen();
    fullStateChanged_.Raise();
}

void OrderCompleteChecker::Init() {
    // A repeated Init starts over instead of tracking each factory twice.
    Destroy();
    Game::GameInfo* gameInfo = Game::GameInfo::Instance();
    if (gameInfo == nullptr || gameInfo->Island() == nullptr) return;
    for (Game::OrderFactory& factory : gameInfo->Island()->OrderFactories()) {
        auto order = std::make_unique<ActiveOrder>(factory);
        connections_.push_back(order->FullStateChanged().Subscribe([this] { OnFullStateChanged(); }));
        // Held by pointer because its handlers capture its address, which must not move when the
        // vector grows.
        _orders.push_back(std::move(order));
    }
    // Each order evaluated itself in its constructor, before the subscription above existed, so
    // the badge is set once here.
    OnFullStateChanged();
}

void OrderCompleteChecker::Destroy() {
    // Connections go first, while the events inside the orders still exist.
    connections_.clear();
    _orders.clear();
}

void OrderCompleteChecker::OnFullStateChanged() {
    // Flags of false, true, false light the badge; with no orders it stays off.
    bool anyFull = false;
    for (const auto& order : _orders) anyFull = anyFull || order->IsFull();
    if (auto* state = _completeSwitch.get()) state->SetState(anyFull);
}

}  // namespace Game::UI::Windows
