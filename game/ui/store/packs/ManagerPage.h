// The packs of masters, one item per pack of the manager group in its order;
// a purchase opens no confirmation.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/ui/store/packs/ManagerOfferItem.h"

namespace Game {
class GameInfo;
}

namespace Game::Purchasing::UI::Windows::InGameStore {

class ManagerPage : public Engine::Behaviour {
public:
    using ItemTemplate = std::function<ManagerOfferItem*(Engine::GameObject* parent)>;

    // Once, when the store window starts.
    void Init(Game::GameInfo& gameInfo);
    const std::vector<Engine::Ref<ManagerOfferItem>>& Items() const { return _items; }

    // Scene setup.
    void SetItemTemplate(ItemTemplate t) { _itemTemplate = std::move(t); }
    void SetParentItems(Engine::GameObject* parent) { _parentItems = parent; }

private:
    ItemTemplate _itemTemplate;
    Engine::Ref<Engine::GameObject> _parentItems;
    std::vector<Engine::Ref<ManagerOfferItem>> _items;
};

}  // namespace Game::Purchasing::UI::Windows::InGameStore
