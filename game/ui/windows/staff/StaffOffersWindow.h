// The window that lists one factory's offers of one kind of staff (managers or
// merchants). Each opening builds a row per offer, in ascending Id, for the
// factory it is given, with that factory's chosen offer marked; hiding the
// window destroys the rows and forgets the factory. While it is shown, the
// first offer bought for a factory without a chosen one becomes its choice.
// Rows are addressed by offer Id: the row of Id k is row k - 1 (the offer
// loaders check that the Ids run 1..n).
#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "framework/common/Event.h"
#include "framework/init/Initiation.h"
#include "framework/ui/windows/Window.h"
#include "game/model/saving/SavingGame.h"
#include "game/model/state/GameCurrency.h"
#include "game/model/state/GameInfo.h"

namespace Game::UI::Windows {

// Traits: Collection, Offer, Item, ActiveId(collection) and Choose(collection, offer).
template <class Traits>
class StaffOffersWindow : public Pelm::UI::Windows::Window, public Pelm::Initialization::IThreadInitiation {
public:
    using Collection = typename Traits::Collection;
    using Offer = typename Traits::Offer;
    using Item = typename Traits::Item;
    // Builds one empty row under the given parent (the scene's row template).
    using ItemTemplate = std::function<Item*(Engine::GameObject* parent)>;

    // Frame-spread scene start: the player's currencies.
    void Init() override {
        if (Game::GameInfo* gameInfo = Game::GameInfo::Instance()) _currency = gameInfo->Currency();
    }

    using Pelm::UI::Windows::Window::Open;
    // Lists the factory's offers and shows the window.
    void Open(Collection& collection) {
        Clear();
        if (_currency == nullptr) Init();
        _collection = &collection;
        const int activeId = Traits::ActiveId(collection);
        if (activeId != 0) _current = collection.GetItem(activeId);
        if (_currency != nullptr && _itemTemplate) {
            for (Offer& offer : collection) {
                Item* item = _itemTemplate(_parentItems.get());
                if (item == nullptr) continue;
                item->Init(offer, *_currency);
                item->SetStateSelected(offer.Config().Id == activeId);
                // Built hidden, shown once bound, so it follows its offer from the start.
                item->gameObject()->SetActive(true);
                connections_.push_back(
                    item->Selected().Subscribe([this](Offer& chosen) { OnSelected(chosen); }));
                _items.emplace_back(item);
                connections_.push_back(
                    offer.Purchased().Subscribe([this, &offer](auto&&...) { OnPurchased(offer); }));
            }
        }
        Open();
    }

    // The offer shown as chosen (none until one is, and after hiding).
    Offer* CurrentOffer() const { return _current; }
    // The rows of the current opening, in offer order.
    std::vector<Item*> Items() const {
        std::vector<Item*> items;
        for (const auto& item : _items)
            if (Item* row = item.get()) items.push_back(row);
        return items;
    }

    // Scene setup.
    void SetItemTemplate(ItemTemplate itemTemplate) { _itemTemplate = std::move(itemTemplate); }
    void SetParentItems(Engine::GameObject* parent) { _parentItems = parent; }

    void OnDisable() override { Clear(); }

private:
    // The first purchase while nothing is chosen chooses that offer.
    void OnPurchased(Offer& offer) {
        if (_current == nullptr) OnSelected(offer);
    }

    void OnSelected(Offer& offer) {
        // An offer that is not bought yet is nobody's to put to work.
        if (_collection == nullptr || !offer.IsPurchased()) return;
        if (_current != nullptr)
            if (Item* row = RowOf(*_current)) row->SetStateSelected(false);
        _current = &offer;
        if (Item* row = RowOf(offer)) row->SetStateSelected(true);
        Traits::Choose(*_collection, offer);
        if (auto* saving = Game::Core::Saving::SavingGame::Instance()) saving->Save(false);
    }

    Item* RowOf(const Offer& offer) const {
        const int index = offer.Config().Id - 1;
        if (index < 0 || static_cast<std::size_t>(index) >= _items.size()) return nullptr;
        return _items[static_cast<std::size_t>(index)].get();
    }

    void Clear() {
        connections_.clear();
        for (const auto& item : _items)
            if (Item* row = item.get()) Engine::Object::Destroy(row->gameObject());
        _items.clear();
        _current = nullptr;
        _collection = nullptr;
    }

    ItemTemplate _itemTemplate;
    Engine::Ref<Engine::GameObject> _parentItems;
    Game::GameCurrency* _currency = nullptr;
    Collection* _collection = nullptr;
    Offer* _current = nullptr;
    std::vector<Engine::Ref<Item>> _items;
    std::vector<Pelm::ScopedConnection> connections_;
};

}  // namespace Game::UI::Windows
