// An order factory's window: the order page (the current order's product rows,
// sending it for its rewards and their preview) and the manager page.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/common/Event.h"
#include "framework/init/Initiation.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "framework/ui/multipliers/MultiplierTransmitter.h"
#include "framework/ui/switches/ButtonSwitch.h"
#include "framework/ui/windows/Window.h"
#include "game/ui/widgets/InvestmentProductItem.h"
#include "game/ui/widgets/Multiplier.h"
#include "game/ui/windows/orders/OrderManagerPage.h"
#include "game/ui/windows/rewards/RewardWindows.h"

namespace Game {
class OrderFactory;
class ProductionOrder;
}  // namespace Game

namespace Game::UI::Windows {

class ProductionOrderPage : public Engine::Behaviour,
                            public Pelm::Initialization::IThreadInitiation,
                            public Pelm::Initialization::IDestroyable {
public:
    // Builds one empty requirement row under the given parent (the scene's row template).
    using ItemTemplate = std::function<Game::UI::InvestmentProductItem*(Engine::GameObject* parent)>;

    // Frame-spread scene start: the saved step, the buttons and the rows placed in the scene.
    void Init() override;
    void Destroy() override;
    // Shows that production order (its current order, and each one that replaces it).
    void SetOrder(Game::ProductionOrder& productionOrder);
    // The send button: hands the order in and shows what it paid; asks for a save either way.
    void Spend();
    void OpenRewardPreview();

    Game::ProductionOrder* ProductionOrder() const { return _productionOrder; }
    const std::vector<Engine::Ref<Game::UI::InvestmentProductItem>>& Items() const { return _items; }

    // Scene setup.
    void SetRewardWindow(RewardWindow* window) { _rewardWindow = window; }
    void SetRewardPreviewWindow(RewardPreviewWindow* window) { _rewardPreviewWindow = window; }
    void SetMultiplier(Pelm::UI::Multipliers::Multiplier* multiplier) { _multiplier = multiplier; }
    void SetItemTemplate(ItemTemplate itemTemplate) { _itemTemplate = std::move(itemTemplate); }
    void SetParentItems(Engine::GameObject* parent) { _parentItems = parent; }
    void SetOrderNumber(Pelm::Localizations::FormattedLocalizedTmp* label) { _orderNumber = label; }
    void SetSendButton(Pelm::Switches::ButtonSwitch* button) { _sendButton = button; }
    void SetRewardPreviewButton(Engine::UI::Button* button) { _rewardPreviewButton = button; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Render();
    void ShowSendState();

    Engine::Ref<RewardWindow> _rewardWindow;
    Engine::Ref<RewardPreviewWindow> _rewardPreviewWindow;
    Engine::Ref<Pelm::UI::Multipliers::Multiplier> _multiplier;
    ItemTemplate _itemTemplate;
    Engine::Ref<Engine::GameObject> _parentItems;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _orderNumber;
    Engine::Ref<Pelm::Switches::ButtonSwitch> _sendButton;
    Engine::Ref<Engine::UI::Button> _rewardPreviewButton;
    std::vector<Engine::Ref<Game::UI::InvestmentProductItem>> _items;
    Game::ProductionOrder* _productionOrder = nullptr;
    std::unique_ptr<Pelm::UI::Multipliers::MultiplierTransmitter> _multiplierTransmitter;
    Pelm::ScopedConnection sendClick_;
    Pelm::ScopedConnection previewClick_;
    Pelm::ScopedConnection changed_;
    Pelm::ScopedConnection completed_;
};

class OrderFactoryWindow : public Pelm::UI::Windows::Window, public Pelm::Initialization::IThreadInitiation {
public:
    // Frame-spread scene start: the manager page's gem purchase.
    void Init() override;

    using Pelm::UI::Windows::Window::Open;
    // Shows the factory's order and manager, then opens.
    void Open(Game::OrderFactory& factory);

    ProductionOrderPage* OrderPage() const { return _productionOrderPage.get(); }

    // Scene setup.
    void SetProductionOrderPage(ProductionOrderPage* page) { _productionOrderPage = page; }
    void SetManagerPage(OrderManagerPage* page) { _managerPage = page; }

private:
    Engine::Ref<ProductionOrderPage> _productionOrderPage;
    Engine::Ref<OrderManagerPage> _managerPage;
};

}  // namespace Game::UI::Windows
