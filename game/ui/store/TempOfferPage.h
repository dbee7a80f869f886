// The store page of the time-limited offer: its row while the offer is on sale
// and not bought. It becomes empty when the offer is bought, or, seen when the
// page is shown or hidden, once the offer has run out.
#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "framework/common/Event.h"
#include "game/ui/store/Page.h"

namespace Game {
class GameInfo;
}
namespace Game::Purchasing {
class TempOffer;
}

namespace Game::Purchasing::UI::Windows::InGameStore {

class TempOfferItem;

class TempOfferPage : public Common::Page {
public:
    using ItemTemplate = std::function<TempOfferItem*(Engine::GameObject* parent)>;

    void Init(Game::GameInfo& gameInfo);
    void Destroy();

    // Scene setup.
    void SetItemTemplate(ItemTemplate make) { _itemTemplate = std::move(make); }
    void SetParentItem(Engine::GameObject* parent) { _parentItem = parent; }

    void OnEnable() override { CheckRunOut(); }
    void OnDisable() override { CheckRunOut(); }

private:
    void Create();
    void CheckRunOut();

    ItemTemplate _itemTemplate;
    Engine::Ref<Engine::GameObject> _parentItem;
    TempOffer* _offer = nullptr;
    Game::GameInfo* _gameInfo = nullptr;
    Pelm::ScopedConnection purchased_;
};

}  // namespace Game::Purchasing::UI::Windows::InGameStore
