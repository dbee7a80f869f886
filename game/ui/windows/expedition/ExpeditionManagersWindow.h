// The expedition manager offers: bought with their payment buttons and chosen
// with their select buttons. The rows are built once, at the scene's start,
// and addressed by offer Id (the row of Id k is row k - 1; the offer loader
// checks that the Ids run 1..n). Buying a manager does not put it to work:
// the player chooses it.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "framework/common/Event.h"
#include "framework/init/Initiation.h"
#include "framework/ui/windows/Window.h"
#include "game/model/economy/expeditions/ActiveExpeditionManager.h"
#include "game/ui/windows/expedition/ExpeditionManagerOfferItem.h"

namespace Game::UI::Windows {

class ExpeditionManagersWindow : public Pelm::UI::Windows::Window,
                                 public Pelm::Initialization::IThreadInitiation {
public:
    // Builds one empty row under the given parent (the scene's row template).
    using ItemTemplate = std::function<ExpeditionManagerOfferItem*(Engine::GameObject* parent)>;

    // Frame-spread scene start: a row per offer, the chosen one marked.
    void Init() override;
    // A row's select button: that manager goes to work, and the choice is saved.
    void OnItemManagerSelected(Game::ExpeditionManagerOffer& offer);

    Game::ExpeditionManagerOffer* CurrentOffer() const { return _currentManager; }
    std::vector<ExpeditionManagerOfferItem*> Items() const;

    // Scene setup.
    void SetItemTemplate(ItemTemplate itemTemplate) { _itemTemplate = std::move(itemTemplate); }
    void SetParentItems(Engine::GameObject* parent) { _parentItems = parent; }

private:
    ExpeditionManagerOfferItem* RowOf(const Game::ExpeditionManagerOffer& offer) const;

    ItemTemplate _itemTemplate;
    Engine::Ref<Engine::GameObject> _parentItems;
    Game::ActiveExpeditionManager* _activeManager = nullptr;
    Game::ExpeditionManagerOffer* _currentManager = nullptr;
    std::vector<Engine::Ref<ExpeditionManagerOfferItem>> _items;
    std::vector<Pelm::ScopedConnection> selected_;
};

}  // namespace Game::UI::Windows
