// The orders window: a row per order factory with its order number, up to six
// of the order's product icons and a mark while the order is full; a row
// stays hidden until its factory opens. Choosing a row opens that factory's
// window in place of this one.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/common/Event.h"
#include "framework/init/Initiation.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "framework/localization/LocalizedTmp.h"
#include "framework/ui/layout/LayoutItem.h"
#include "framework/ui/switches/State.h"
#include "framework/ui/windows/Window.h"
#include "game/ui/windows/orders/OrderFactoryWindow.h"

namespace Game {
class OrderFactory;
namespace Investable {
class InvestmentProduct;
class InvestmentProductGroup;
}  // namespace Investable
}  // namespace Game

namespace Game::UI::Windows {

// One product icon of an order row.
class OrderProductItem : public Engine::Behaviour {
public:
    void Init(Game::Investable::InvestmentProduct& product);

    // Scene setup.
    void SetIcon(Engine::UI::Image* image) { _icon = image; }

private:
    Engine::Ref<Engine::UI::Image> _icon;
    Game::Investable::InvestmentProduct* _investmentProduct = nullptr;
};

// The icons of an order's products, the first six of them.
class OrderProductCreator : public Engine::Behaviour {
public:
    static constexpr int MaximumItems = 6;
    // Builds one empty icon under the given parent (the scene's icon template).
    using ItemTemplate = std::function<OrderProductItem*(Engine::GameObject* parent)>;

    // Replaces the icons made before with those of the group.
    void Create(const Game::Investable::InvestmentProductGroup& group);
    const std::vector<Engine::Ref<OrderProductItem>>& Items() const { return _items; }

    // Scene setup.
    void SetItemTemplate(ItemTemplate itemTemplate) { _itemTemplate = std::move(itemTemplate); }
    void SetParentItems(Engine::GameObject* parent) { _parentItems = parent; }

private:
    ItemTemplate _itemTemplate;
    Engine::Ref<Engine::GameObject> _parentItems;
    std::vector<Engine::Ref<OrderProductItem>> _items;
};

class OrderFactoryItem : public Pelm::UI::LayoutItem {
public:
    Pelm::Event<Game::OrderFactory&>& Selected() { return selected_; }
    Game::OrderFactory* Factory() const { return _factory; }

    void Init(Game::OrderFactory& factory);
    void Destroy();

    // Scene setup.
    void SetName(Pelm::Localizations::LocalizedTmp* label) { _name = label; }
    void SetOrderNumber(Pelm::Localizations::FormattedLocalizedTmp* label) { _orderNumber = label; }
    void SetProductCreator(OrderProductCreator* creator) { _productCreator = creator; }
    void SetCompleteSwitch(Pelm::Switches::Common::Switch* state) { _completeSwitch = state; }
    void SetSelectButton(Engine::UI::Button* button) { _selectButton = button; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Render();
    // The full mark follows the current order's group.
    void FollowGroup();
    void ShowComplete();

    Engine::Ref<Pelm::Localizations::LocalizedTmp> _name;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _orderNumber;
    Engine::Ref<OrderProductCreator> _productCreator;
    Engine::Ref<Pelm::Switches::Common::Switch> _completeSwitch;
    Engine::Ref<Engine::UI::Button> _selectButton;
    Pelm::EventSource<Game::OrderFactory&> selected_;
    Game::OrderFactory* _factory = nullptr;
    Pelm::ScopedConnection changed_;
    Pelm::ScopedConnection opened_;
    Pelm::ScopedConnection click_;
    Pelm::ScopedConnection fulled_;
};

class OrdersWindow : public Pelm::UI::Windows::Window,
                     public Pelm::Initialization::IThreadInitiation,
                     public Pelm::Initialization::IDestroyable {
public:
    // Builds one empty row under the given parent (the scene's row template).
    using ItemTemplate = std::function<OrderFactoryItem*(Engine::GameObject* parent)>;

    // Frame-spread scene start: a row per order factory, in the collection's order.
    void Init() override;
    void Destroy() override;
    // A row's choice: this window closes and the factory's window opens.
    void OnFactorySelected(Game::OrderFactory& factory);

    const std::vector<Engine::Ref<OrderFactoryItem>>& Items() const { return _factoryItems; }

    // Scene setup.
    void SetOrderFactoryWindow(OrderFactoryWindow* window) { _orderFactoryWindow = window; }
    void SetItemTemplate(ItemTemplate itemTemplate) { _itemTemplate = std::move(itemTemplate); }
    void SetParentItems(Engine::GameObject* parent) { _parentItems = parent; }

private:
    Engine::Ref<OrderFactoryWindow> _orderFactoryWindow;
    ItemTemplate _itemTemplate;
    Engine::Ref<Engine::GameObject> _parentItems;
    std::vector<Engine::Ref<OrderFactoryItem>> _factoryItems;
    std::vector<Pelm::ScopedConnection> selected_;
};

}  // namespace Game::UI::Windows
