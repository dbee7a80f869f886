/*
 * Binds the order page to a ProductionOrder it holds by pointer and redraws the page from that
 * order's events. SetOrder swaps the pointer and renders; while the page is enabled, a change of
 * the order rebuilds the rows and a completion refreshes the send button. Those two subscriptions
 * last from OnEnable to OnDisable, whereas the button clicks are taken in Init and dropped in
 * Destroy. The window itself passes a factory's order and managers to its two pages before it
 * opens.
 */
#include "game/ui/windows/orders/OrderFactoryWindow.h"

#include <cstddef>
#include <vector>

#include "game/model/economy/investments/InvestmentProductGroup.h"
#include "game/model/economy/orders/OrderFactory.h"
#include "game/model/economy/orders/ProductionOrder.h"
#include "game/model/saving/SavingGame.h"
#include "game/model/state/GameCurrency.h"
#include "game/model/state/GameInfo.h"
#include "game/model/state/Multipliers.h"
#include "game/model/state/UISettings.h"

namespace Game::UI::Windows {

// ---- the order page ----

void ProductionOrderPage::Init() {
    Game::GameInfo* gameInfo = Game::GameInfo::Instance();
    if (gameInfo != nullptr && gameInfo->UISettings() != nullptr)
        if (auto* multiplier = _multiplier.get())
            _multiplierTransmitter = std::make_unique<Pelm::UI::Multipliers::MultiplierTransmitter>(
                *multiplier, gameInfo->UISettings()->Multipliers().ProductionOrder());
    if (auto* button = _sendButton.get())
        if (auto* press = button->Button()) sendClick_ = press->onClick().Subscribe([this] { Spend(); });
    if (auto* button = _rewardPreviewButton.get())
        previewClick_ = button->onClick().Subscribe([this] { OpenRewardPreview(); });
    if (auto* multiplier = _multiplier.get())
        for (const auto& item : _items)
            if (auto* row = item.get()) row->Init(*multiplier);
}

void ProductionOrderPage::Destroy() {
    // OnDisable leaves the transmitter alone, so its link to the saved step is cut here.
    if (_multiplierTransmitter) _multiplierTransmitter->Unsubscribe();
    sendClick_.Disconnect();
    previewClick_.Disconnect();
}

// The order has to outlive its use here, as just its address is kept. An enabled page drops its
// subscriptions before the pointer moves and takes them on the new order afterwards; otherwise the
// former order could still redraw the page. A hidden page is just rendered and subscribes at its
// next OnEnable.
void ProductionOrderPage::SetOrder(Game::ProductionOrder& productionOrder) {
    const bool following = isActiveAndEnabled();
    if (following) OnDisable();
    _productionOrder = &productionOrder;
    Render();
    if (following) OnEnable();
}

void ProductionOrderPage::Render() {
    if (_productionOrder == nullptr) return;
    if (auto* label = _orderNumber.get()) label->SetValue(_productionOrder->Level());
    std::vector<Game::Investable::InvestmentProduct*> products;
    if (Game::Order* order = _productionOrder->Order())
        for (std::size_t i = 0; i < order->InvestmentProducts().size(); ++i)
            products.push_back(&order->InvestmentProducts()[i]);

    // Rows are added when short and never removed: with 3 rows and 5 products two more are built,
    // while with 5 rows and 3 products the last two are hidden below. Without a template, or once
    // it returns null, the products beyond the existing rows are not shown.
    while (_items.size() < products.size() && _itemTemplate) {
        Game::UI::InvestmentProductItem* row = _itemTemplate(_parentItems.get());
        if (row == nullptr) break;
        // Init reached just the rows that existed at scene start, so a row built later gets the
        // multiplier here.
        if (auto* multiplier = _multiplier.get()) row->Init(*multiplier);
        _items.emplace_back(row);
    }
    // Rebind by hiding, binding and showing, so each row follows its new requirement only.
    for (std::size_t i = 0; i < _items.size(); ++i) {
        Game::UI::InvestmentProductItem* row = _items[i].get();
        if (row == nullptr) continue;
        if (i < products.size()) {
            row->gameObject()->SetActive(false);
            row->SetProduct(*products[i]);
        }
        row->gameObject()->SetActive(i < products.size());
    }
    ShowSendState();
}

void ProductionOrderPage::ShowSendState() {
    Game::Order* order = _productionOrder ? _productionOrder->Order() : nullptr;
    if (auto* button = _sendButton.get()) button->SetState(order != nullptr && order->InvestmentProducts().IsFull());
}

void ProductionOrderPage::OnEnable() {
    if (_multiplierTransmitter) _multiplierTransmitter->OnEnable();
    if (_productionOrder == nullptr) return;  // nothing shown yet
    // Requirements may have filled up while the page was hidden and not listening.
    ShowSendState();
    changed_ = _productionOrder->Changed().Subscribe([this](Game::ProductionOrder&) { Render(); });
    completed_ = _productionOrder->Completed().Subscribe([this](Game::ProductionOrder&) { ShowSendState(); });
}

void ProductionOrderPage::OnDisable() {
    changed_.Disconnect();
    completed_.Disconnect();
}

void ProductionOrderPage::Spend() {
    if (_productionOrder != nullptr) {
        // Every order of a factory pays the same lines; the one handed in is gone once the next replaces it.
        Game::Order* order = _productionOrder->Order();
        // The conditional yields a vector by value, so these lines stay valid after TrySpend. The
        // reward window opens on them only if the spend succeeded.
        const auto rewards = order ? order->Rewards() : std::vector<Game::Purchasing::Data::SingleOfferData>{};
        if (_productionOrder->TrySpend())
            if (auto* window = _rewardWindow.get()) window->Open(rewards);
    }
    if (auto* saving = Game::Core::Saving::SavingGame::Instance()) saving->Save(false);
}

void ProductionOrderPage::OpenRewardPreview() {
    Game::Order* order = _productionOrder ? _productionOrder->Order() : nullptr;
    if (order == nullptr) return;
    if (auto* window = _rewardPreviewWindow.get()) window->Open(order->Rewards());
}

// ---- the window ----

void OrderFactoryWindow::Init() {
    Game::GameInfo* gameInfo = Game::GameInfo::Instance();
    // Without a currency the manager page gets no gems to buy experience with, and its Init is not
    // run.
    if (gameInfo == nullptr || gameInfo->Currency() == nullptr) return;
    if (auto* page = _managerPage.get()) page->Init(gameInfo->Currency()->Gems());
}

// The pages are bound first, so a page that becomes enabled by the opening finds its order or
// managers already set and can subscribe to them.
void OrderFactoryWindow::Open(Game::OrderFactory& factory) {
    if (auto* page = _productionOrderPage.get()) page->SetOrder(factory.ProductionOrder());
    if (auto* page = _managerPage.get()) page->SetManagers(factory.Managers());
    Open();
}

}  // namespace Game::UI::Windows
