// The window listing an order factory's manager offers: bought with their
// payment buttons at the offer's own price, and chosen with their select
// buttons. Each opening builds a row per offer for the factory it is given,
// with its hired manager marked; hiding the window destroys the rows. Rows
// are addressed by offer Id (the row of Id k is row k - 1; the offer loader
// checks that the Ids run 1..n).
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "framework/common/Event.h"
#include "framework/init/Initiation.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "framework/ui/windows/Window.h"
#include "game/model/economy/orders/OrderManagerOffer.h"
#include "game/ui/windows/staff/StaffOfferItem.h"

namespace Game {
class ActiveOrderManager;
class GameCurrency;
class OrderManagerCollection;
}  // namespace Game

namespace Game::UI::Windows {

// A row: the manager's portrait, name, top level, volume at level 1, volume per level and round time.
class OrderManagerOfferItem : public StaffOfferItem<Game::OrderManagerOffer> {
public:
    void Init(Game::OrderManagerOffer& offer, Game::GameCurrency& currency);

    // Scene setup.
    void SetMaximumLevel(Pelm::Localizations::FormattedLocalizedTmp* label) { _maximumLevel = label; }
    void SetProductVolume(Pelm::Localizations::FormattedLocalizedTmp* label) { _productVolume = label; }
    void SetVolumeIncrease(Pelm::Localizations::FormattedLocalizedTmp* label) { _volumeIncrease = label; }
    void SetExecutionTime(Pelm::Localizations::FormattedLocalizedTmp* label) { _executionTime = label; }

private:
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _maximumLevel;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _productVolume;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _volumeIncrease;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _executionTime;
};

class OrderManagersWindow : public Pelm::UI::Windows::Window, public Pelm::Initialization::IThreadInitiation {
public:
    // Builds one empty row under the given parent (the scene's row template).
    using ItemTemplate = std::function<OrderManagerOfferItem*(Engine::GameObject* parent)>;

    // Frame-spread scene start: the player's currencies.
    void Init() override;

    using Pelm::UI::Windows::Window::Open;
    // Lists the factory's offers and shows the window.
    void Open(Game::OrderManagerCollection& managers);
    // A row's select button: a bought manager goes to work, and the choice is saved.
    void OnItemManagerSelected(Game::OrderManagerOffer& offer);

    Game::OrderManagerOffer* CurrentOffer() const { return _currentManager; }
    std::vector<OrderManagerOfferItem*> Items() const;

    // Scene setup.
    void SetItemTemplate(ItemTemplate itemTemplate) { _itemTemplate = std::move(itemTemplate); }
    void SetParentItems(Engine::GameObject* parent) { _parentItems = parent; }

    void OnDisable() override;

private:
    OrderManagerOfferItem* RowOf(const Game::OrderManagerOffer& offer) const;

    ItemTemplate _itemTemplate;
    Engine::Ref<Engine::GameObject> _parentItems;
    std::vector<Engine::Ref<OrderManagerOfferItem>> _items;
    Game::ActiveOrderManager* _activeManager = nullptr;
    Game::OrderManagerOffer* _currentManager = nullptr;
    Game::GameCurrency* _currency = nullptr;
    std::vector<Pelm::ScopedConnection> selected_;
};

}  // namespace Game::UI::Windows
