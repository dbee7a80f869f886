/*
 * Builds one row per factory in Init and keeps each row current from model events. A change of a
 * row's production order runs Render, which refreshes the number and icons and, on an active row,
 * moves the full mark to the new order's product group. The Fulled subscription is held only while
 * a row is enabled, whereas the change and click subscriptions last until Destroy. A click travels
 * from the button through the row's selected_ event to OnFactorySelected, which swaps the windows.
 */
#include "game/ui/windows/orders/OrdersWindow.h"

#include <cstddef>

#include "game/model/economy/investments/InvestmentProduct.h"
#include "game/model/economy/investments/InvestmentProductGroup.h"
#include "game/model/economy/island/Island.h"
#include "game/model/economy/orders/OrderFactory.h"
#include "game/model/economy/orders/OrderFactoryCollection.h"
#include "game/model/economy/products/Product.h"
#include "game/model/economy/warehouses/WarehouseProduct.h"
#include "game/model/state/GameInfo.h"
#include "game/ui/windows/orders/OrderFactoryWindow.h"

namespace Game::UI::Windows {

// ---- icons ----

void OrderProductItem::Init(Game::Investable::InvestmentProduct& product) {
    _investmentProduct = &product;
    if (auto* image = _icon.get()) image->SetSprite(product.WarehouseProduct().Product().Config().Icon);
}

void OrderProductCreator::Create(const Game::Investable::InvestmentProductGroup& group) {
    // The icons' objects are destroyed before the list is cleared, since the list is what leads to
    // them.
    for (const auto& item : _items)
        if (auto* icon = item.get()) Engine::Object::Destroy(icon->gameObject());
    _items.clear();
    if (!_itemTemplate) return;
    // A group of eight gives icons for indexes 0 to 5, and a group of four gives all four. A null
    // from the template is skipped, so there can be fewer icons than products.
    for (std::size_t i = 0; i < group.size() && i < static_cast<std::size_t>(MaximumItems); ++i) {
        OrderProductItem* item = _itemTemplate(_parentItems.get());
        if (item == nullptr) continue;
        item->Init(group[i]);
        item->gameObject()->SetActive(true);
        _items.emplace_back(item);
    }
}

// ---- a factory's row ----

void OrderFactoryItem::Init(Game::OrderFactory& factory) {
    _factory = &factory;
    if (auto* label = _name.get()) label->SetValue(factory.Config().Name);
    changed_ = factory.ProductionOrder().Changed().Subscribe([this](Game::ProductionOrder&) { Render(); });
    if (!factory.IsOpen()) {
        opened_ = factory.Opened().Subscribe([this](Game::OrderFactory&) {
            opened_.Disconnect();
            SetActive(true);
        });
        SetActive(false);
    }
    if (auto* button = _selectButton.get())
        click_ = button->onClick().Subscribe([this] {
            if (_factory) selected_.Raise(*_factory);
        });
    // A row that is inactive by now still gets its number and icons here; its full mark waits for
    // OnEnable.
    Render();
}

void OrderFactoryItem::Destroy() {
    changed_.Disconnect();
    opened_.Disconnect();
    click_.Disconnect();
    fulled_.Disconnect();
}

void OrderFactoryItem::Render() {
    Game::ProductionOrder& productionOrder = _factory->ProductionOrder();
    if (auto* label = _orderNumber.get()) label->SetValue(productionOrder.Level());
    if (Game::Order* order = productionOrder.Order())
        if (auto* creator = _productCreator.get()) creator->Create(order->InvestmentProducts());
    // A sent order is replaced: the mark follows the new one.
    if (isActiveAndEnabled()) FollowGroup();
}

void OrderFactoryItem::FollowGroup() {
    fulled_.Disconnect();
    if (Game::Order* order = _factory->ProductionOrder().Order())
        fulled_ = order->InvestmentProducts().Fulled().Subscribe([this] { ShowComplete(); });
    // The group may have filled before this subscription, for example while the row was disabled,
    // so its state is read directly as well.
    ShowComplete();
}

void OrderFactoryItem::ShowComplete() {
    Game::Order* order = _factory->ProductionOrder().Order();
    if (auto* state = _completeSwitch.get()) state->SetState(order != nullptr && order->InvestmentProducts().IsFull());
}

void OrderFactoryItem::OnEnable() {
    // The window activates a row's object before calling its Init, so this can run with no factory
    // yet; Render then does the following at the end of Init.
    if (_factory != nullptr) FollowGroup();
    Pelm::UI::LayoutItem::OnEnable();
}

void OrderFactoryItem::OnDisable() {
    fulled_.Disconnect();
    Pelm::UI::LayoutItem::OnDisable();
}

// ---- the window ----

void OrdersWindow::Init() {
    Game::GameInfo* gameInfo = Game::GameInfo::Instance();
    if (gameInfo == nullptr || gameInfo->Island() == nullptr || !_itemTemplate) return;
    for (Game::OrderFactory& factory : gameInfo->Island()->OrderFactories()) {
        OrderFactoryItem* item = _itemTemplate(_parentItems.get());
        if (item == nullptr) continue;
        // Built hidden, shown by its Init unless its factory is still closed.
        item->gameObject()->SetActive(true);
        item->Init(factory);
        selected_.push_back(
            item->Selected().Subscribe([this](Game::OrderFactory& chosen) { OnFactorySelected(chosen); }));
        _factoryItems.emplace_back(item);
    }
}

void OrdersWindow::Destroy() {
    selected_.clear();
    for (const auto& item : _factoryItems)
        if (auto* row = item.get()) row->Destroy();
}

void OrdersWindow::OnFactorySelected(Game::OrderFactory& factory) {
    Close();
    if (auto* window = _orderFactoryWindow.get()) window->Open(factory);
}

}  // namespace Game::UI::Windows
