// The HUD's way into the orders: the button opens the orders window once the
// region of the first order factory is open, and the lock window before (the
// regions up to that one with their products, each lit once open); the
// button's look follows. The badge lights while some open factory's order
// is full.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/common/Event.h"
#include "framework/init/Initiation.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "framework/ui/switches/State.h"
#include "framework/ui/windows/Window.h"

namespace Game {
class IslandRegion;
class OrderFactory;
class ProductionOrder;
}  // namespace Game

namespace Game::UI::Windows {

class OrdersWindow;

// A region the lock window asks for: its product's icon, lit while the region is open.
class RegionRequiredProductItem : public Engine::Behaviour {
public:
    void Init(Game::IslandRegion& region);
    Game::IslandRegion* Region() const { return _islandRegion; }

    // Scene setup.
    void SetIcon(Engine::UI::Image* image) { _icon = image; }
    void SetAvailableSwitch(Pelm::Switches::Common::Switch* state) { _availableSwitch = state; }

    void OnEnable() override;
    void OnDisable() override { opened_.Disconnect(); }

private:
    void Show();

    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Pelm::Switches::Common::Switch> _availableSwitch;
    Game::IslandRegion* _islandRegion = nullptr;
    Pelm::ScopedConnection opened_;
};

class OrdersLockWindow : public Pelm::UI::Windows::Window {
public:
    // Shows the last region's Id and binds item id - 1 to region id, for ids 1 to it.
    void Init(Game::IslandRegion& lastRegion);

    const std::vector<Engine::Ref<RegionRequiredProductItem>>& ProductItems() const { return _productItems; }

    // Scene setup: at least as many items as the last region's Id.
    void SetRegionsRequiredDisplay(Pelm::Localizations::FormattedLocalizedTmp* label) {
        _regionsRequiredDisplay = label;
    }
    void SetProductItems(std::vector<Engine::Ref<RegionRequiredProductItem>> items) {
        _productItems = std::move(items);
    }

private:
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _regionsRequiredDisplay;
    std::vector<Engine::Ref<RegionRequiredProductItem>> _productItems;
};

class OrdersUnlockChecker : public Engine::Behaviour,
                            public Pelm::Initialization::IThreadInitiation,
                            public Pelm::Initialization::IDestroyable {
public:
    Pelm::Event<bool>& AvailableChanged() { return availableChanged_; }
    bool IsAvailable() const { return _isAvailable; }

    // Frame-spread scene start: the unlock region, the lock window and the button.
    void Init() override;
    void Destroy() override;
    // The button's click: the orders window when available, else the lock window.
    void OpenArtifacts();

    // Scene setup.
    void SetOrdersWindow(OrdersWindow* window);
    void SetOrdersLockWindow(OrdersLockWindow* window) { _ordersLockWindow = window; }
    void SetOpenOrdersButton(Engine::UI::Button* button) { _openOrdersButton = button; }

private:
    void Evaluate();

    Engine::Ref<Pelm::UI::Windows::Window> _ordersWindow;
    Engine::Ref<OrdersLockWindow> _ordersLockWindow;
    Engine::Ref<Engine::UI::Button> _openOrdersButton;
    Pelm::EventSource<bool> availableChanged_;
    bool _isAvailable = false;
    Game::IslandRegion* _region = nullptr;
    Pelm::ScopedConnection opened_;
    Pelm::ScopedConnection click_;
};

// The orders button's look: on while the orders are available.
class StateOrderButton : public Engine::Behaviour {
public:
    // Scene setup.
    void SetOrdersUnlockChecker(OrdersUnlockChecker* checker) { _ordersUnlockChecker = checker; }
    void SetOpenSwitch(Pelm::Switches::Common::Switch* state) { _openSwitch = state; }

    void OnEnable() override;
    void OnDisable() override { changed_.Disconnect(); }

private:
    Engine::Ref<OrdersUnlockChecker> _ordersUnlockChecker;
    Engine::Ref<Pelm::Switches::Common::Switch> _openSwitch;
    Pelm::ScopedConnection changed_;
};

class OrderCompleteChecker : public Engine::Behaviour,
                             public Pelm::Initialization::IThreadInitiation,
                             public Pelm::Initialization::IDestroyable {
public:
    // One factory's current order, full or not; it follows the factory's next orders.
    class ActiveOrder {
    public:
        explicit ActiveOrder(Game::OrderFactory& factory);
        ActiveOrder(const ActiveOrder&) = delete;
        ActiveOrder& operator=(const ActiveOrder&) = delete;

        // Raised on every evaluation.
        Pelm::Event<>& FullStateChanged() { return fullStateChanged_; }
        // The order is full and its factory open.
        bool IsFull() const { return _isFull; }
        Game::OrderFactory& OrderFactory() const { return _factory; }
        Game::ProductionOrder& ProductionOrder() const;

    private:
        void Watch();
        void Evaluate();

        Game::OrderFactory& _factory;
        Pelm::EventSource<> fullStateChanged_;
        bool _isFull = false;
        Pelm::ScopedConnection changed_;
        Pelm::ScopedConnection fulled_;
        Pelm::ScopedConnection opened_;
    };

    // Frame-spread scene start: one tracked order per order factory, then the badge.
    void Init() override;
    void Destroy() override;

    // Scene setup.
    void SetCompleteSwitch(Pelm::Switches::Common::Switch* state) { _completeSwitch = state; }

private:
    void OnFullStateChanged();

    Engine::Ref<Pelm::Switches::Common::Switch> _completeSwitch;
    std::vector<std::unique_ptr<ActiveOrder>> _orders;
    std::vector<Pelm::ScopedConnection> connections_;
};

}  // namespace Game::UI::Windows
