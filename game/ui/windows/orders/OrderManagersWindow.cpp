/*
 * Lists a factory's manager offers and puts the chosen one to work. Each Open clears the list,
 * builds and binds one row per offer, and subscribes to the rows' selection; OnDisable destroys
 * the rows and forgets the factory. A selection counts only for a purchased offer: it moves the
 * mark from the former row to the new one, sets the active manager and asks for a save.
 */
#include "game/ui/windows/orders/OrderManagersWindow.h"

#include <cstddef>

#include "framework/values/ScientificNotationExtension.h"
#include "game/model/economy/orders/ActiveOrderManager.h"
#include "game/model/economy/orders/OrderManagerCollection.h"
#include "game/model/saving/SavingGame.h"
#include "game/model/state/GameCurrency.h"
#include "game/model/state/GameInfo.h"

namespace Game::UI::Windows {

void OrderManagerOfferItem::Init(Game::OrderManagerOffer& offer, Game::GameCurrency& currency) {
    const auto& manager = offer.Config().ManagerConfig;
    // The offer's own price, whatever the payment: a factory's gold offer follows its region.
    Game::Data::PaymentData price = offer.Config().PaymentData;
    // Written into a copy, so the offer's config keeps its own price.
    price.Price = offer.Price();
    Bind(offer, manager.Icon, manager.Name, price, currency);
    if (auto* label = _maximumLevel.get()) label->SetValue(manager.MaximumLevel);
    if (auto* label = _productVolume.get()) label->SetValue(ScientificNotationExtension::ToScnString(manager.BaseVolume));
    if (auto* label = _volumeIncrease.get())
        label->SetValue(ScientificNotationExtension::ToScnString(manager.IncreaseVolume));
    if (auto* label = _executionTime.get())
        label->SetValue(ScientificNotationExtension::ToScnString(manager.ExecutionTime));
}

void OrderManagersWindow::Init() {
    if (Game::GameInfo* gameInfo = Game::GameInfo::Instance()) _currency = gameInfo->Currency();
}

void OrderManagersWindow::Open(Game::OrderManagerCollection& managers) {
    // Removes rows left from an earlier opening, which would otherwise stay beside the new ones.
    // It also clears the manager pointers, so it has to run before they are assigned below.
    OnDisable();
    // Tries again if Init has not obtained the currency yet. If there is still none, the window
    // opens without rows.
    if (_currency == nullptr) Init();
    _activeManager = &managers.ActiveManager();
    const int activeId = _activeManager->GetActiveManagerId();
    // An id of 0 stands for no active manager; the current offer then stays null, as OnDisable
    // left it.
    if (activeId != 0) _currentManager = managers.GetItem(activeId);
    if (_currency != nullptr && _itemTemplate)
        for (Game::OrderManagerOffer& offer : managers) {
            OrderManagerOfferItem* item = _itemTemplate(_parentItems.get());
            if (item == nullptr) continue;
            item->Init(offer, *_currency);
            item->SetStateSelected(offer.Config().Id == activeId);
            // Built hidden, shown once bound, so it follows its offer from the start.
            item->gameObject()->SetActive(true);
            selected_.push_back(item->Selected().Subscribe(
                [this](Game::OrderManagerOffer& chosen) { OnItemManagerSelected(chosen); }));
            _items.emplace_back(item);
        }
    Open();
}

void OrderManagersWindow::OnItemManagerSelected(Game::OrderManagerOffer& offer) {
    // An offer that is not bought yet is nobody's to put to work.
    if (_activeManager == nullptr || !offer.IsPurchased()) return;
    // The former mark goes off before the new one goes on, so choosing the current offer again
    // still ends with its row marked.
    if (_currentManager != nullptr)
        if (OrderManagerOfferItem* row = RowOf(*_currentManager)) row->SetStateSelected(false);
    _currentManager = &offer;
    if (OrderManagerOfferItem* row = RowOf(offer)) row->SetStateSelected(true);
    _activeManager->Set(offer.Manager());
    // As every other staff choice: the hired manager is kept at once.
    if (auto* saving = Game::Core::Saving::SavingGame::Instance()) saving->Save(false);
}

void OrderManagersWindow::OnDisable() {
    // Selection subscriptions end before their rows are destroyed. A row that is already gone
    // yields null and is skipped.
    selected_.clear();
    for (const auto& item : _items)
        if (auto* row = item.get()) Engine::Object::Destroy(row->gameObject());
    _items.clear();
    _currentManager = nullptr;
    _activeManager = nullptr;
}

std::vector<OrderManagerOfferItem*> OrderManagersWindow::Items() const {
    std::vector<OrderManagerOfferItem*> items;
    for (const auto& item : _items)
        if (auto* row = item.get()) items.push_back(row);
    return items;
}

// Relies on offer ids counting from 1 in row order: id 1 is row 0. With three rows, id 0 gives -1
// and id 4 gives 3, both out of range, so the result is null, which callers check.
OrderManagerOfferItem* OrderManagersWindow::RowOf(const Game::OrderManagerOffer& offer) const {
    const int index = offer.Config().Id - 1;
    if (index < 0 || static_cast<std::size_t>(index) >= _items.size()) return nullptr;
    return _items[static_cast<std::size_t>(index)].get();
}

}  // namespace Game::UI::Windows
