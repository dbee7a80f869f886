// The promo packs of the store, one item per regular pack in the group's
// order. They stay on sale after a purchase; each purchase opens the pack
// confirmation with what the pack granted.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "framework/common/Event.h"
#include "game/ui/store/packs/PromoOfferItem.h"

namespace Game {
class GameInfo;
}

namespace Game::Purchasing::UI {
class PurchasedOfferWindow;
}

namespace Game::Purchasing::UI::Windows::InGameStore {

// Fills an item's reward rows from its pack, by the store's row rule.
void AddPackRows(PromoOfferItem& item, const Data::MultiOfferData& pack, const Game::GameInfo& gameInfo);

class PromoPage : public Engine::Behaviour {
public:
    using ItemTemplate = std::function<PromoOfferItem*(Engine::GameObject* parent)>;

    // Once, when the store window starts.
    void Init(Game::GameInfo& gameInfo);
    const std::vector<Engine::Ref<PromoOfferItem>>& Items() const { return _items; }

    // Scene setup.
    void SetPurchasedOfferWindow(PurchasedOfferWindow* window) { _purchasedOfferWindow = window; }
    void SetItemTemplate(ItemTemplate t) { _itemTemplate = std::move(t); }
    void SetParentItems(Engine::GameObject* parent) { _parentItems = parent; }

private:
    Engine::Ref<PurchasedOfferWindow> _purchasedOfferWindow;
    ItemTemplate _itemTemplate;
    Engine::Ref<Engine::GameObject> _parentItems;
    Game::GameInfo* _gameInfo = nullptr;
    std::vector<Engine::Ref<PromoOfferItem>> _items;
    std::vector<Pelm::ScopedConnection> purchased_;
};

}  // namespace Game::Purchasing::UI::Windows::InGameStore
