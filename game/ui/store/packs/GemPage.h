// The gem packs, one item per pack of the gem set in its order.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/ui/store/packs/GemOfferItem.h"

namespace Game::Purchasing::Offers {
class SingleOfferSet;
}

namespace Game::Purchasing::UI::Windows::InGameStore::Gems {

class GemPage : public Engine::Behaviour {
public:
    using ItemTemplate = std::function<GemOfferItem*(Engine::GameObject* parent)>;

    // Once, when the store window starts.
    void Init(Offers::SingleOfferSet& gems);
    const std::vector<Engine::Ref<GemOfferItem>>& Items() const { return _items; }

    // Scene setup.
    void SetItemTemplate(ItemTemplate t) { _itemTemplate = std::move(t); }
    void SetParentItems(Engine::GameObject* parent) { _parentItems = parent; }

private:
    ItemTemplate _itemTemplate;
    Engine::Ref<Engine::GameObject> _parentItems;
    std::vector<Engine::Ref<GemOfferItem>> _items;
};

}  // namespace Game::Purchasing::UI::Windows::InGameStore::Gems
