// The warehouse window: the stock of every product, one row per region with
// the last region on top, selling by the window's sell step, a way to each
// product's factory, and the warehouse capacity upgrade below the list.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/common/Event.h"
#include "framework/init/Initiation.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "framework/localization/LocalizedTmp.h"
#include "framework/ui/layout/LayoutItem.h"
#include "framework/ui/layout/VerticalLayoutGroupDisplay.h"
#include "framework/ui/multipliers/MultiplierTransmitter.h"
#include "framework/ui/switches/ButtonSwitch.h"
#include "framework/ui/switches/State.h"
#include "framework/ui/windows/Window.h"
#include "framework/values/currencies/ICurrency.h"
#include "game/ui/widgets/MultipleSellButton.h"
#include "game/ui/widgets/Multiplier.h"
#include "game/ui/windows/factory/FactoryWindow.h"
#include "game/ui/windows/warehouse/WarehouseUpgradeDisplay.h"

namespace Game {
class Factory;
class IslandRegion;
class RegionCollection;
class Warehouse;
class WarehouseProduct;
}  // namespace Game

namespace Game::UI {

// One product's row: stock against capacity, sell price, what arrives and what is taken per minute,
// the sell button and the way to the factory. It follows the model while the list draws it.
class WarehouseProductItem : public Pelm::UI::LayoutItem {
public:
    void Init(Game::IslandRegion& region, Game::ICurrency<double>& gold, Pelm::UI::Multipliers::Multiplier& step);
    void Destroy();
    // Sells the sell button's amount, the reserve included.
    void Sell();

    Pelm::Event<Game::Factory&>& FactorySelected() { return factorySelected_; }
    Game::IslandRegion* Region() const { return _islandRegion; }

    // Scene setup.
    void SetIcon(Engine::UI::Image* image) { _icon = image; }
    void SetName(Pelm::Localizations::LocalizedTmp* label) { _name = label; }
    void SetSellPrice(Pelm::Localizations::FormattedLocalizedTmp* label) { _sellPrice = label; }
    void SetInStock(Pelm::Localizations::FormattedLocalizedTmp* label) { _inStock = label; }
    void SetProduced(Pelm::Localizations::FormattedLocalizedTmp* label) { _produced = label; }
    void SetConsumption(Pelm::Localizations::FormattedLocalizedTmp* label) { _consumption = label; }
    void SetEnoughProductionSwitch(Pelm::Switches::Common::Switch* s) { _enoughProductionSwitch = s; }
    void SetSellButton(MultipleSellButton* button) { _sellButton = button; }
    void SetGoToFactoryButton(Pelm::Switches::ButtonSwitch* button) { _goToFactoryButton = button; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void RenderPrice();
    void RenderStock();
    void RenderBalance();
    void RenderRegion();

    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Pelm::Localizations::LocalizedTmp> _name;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _sellPrice;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _inStock;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _produced;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _consumption;
    Engine::Ref<Pelm::Switches::Common::Switch> _enoughProductionSwitch;
    Engine::Ref<MultipleSellButton> _sellButton;
    Engine::Ref<Pelm::Switches::ButtonSwitch> _goToFactoryButton;
    Pelm::EventSource<Game::Factory&> factorySelected_;
    Game::IslandRegion* _islandRegion = nullptr;
    Game::WarehouseProduct* _productWarehouse = nullptr;
    Game::ICurrency<double>* _currency = nullptr;
    Pelm::ScopedConnection sellClick_;
    Pelm::ScopedConnection goClick_;
    Pelm::ScopedConnection productOpened_;
    Pelm::ScopedConnection priceChanged_;
    Pelm::ScopedConnection stockChanged_;
    Pelm::ScopedConnection capacityChanged_;
    Pelm::ScopedConnection arrivalChanged_;
    Pelm::ScopedConnection expensesChanged_;
    Pelm::ScopedConnection regionOpened_;
};

// The rows, built once per scene in ascending region id, each put first among its siblings.
class WarehouseProductsDisplay : public Engine::Behaviour, public Pelm::Initialization::IDestroyable {
public:
    // Builds one empty, inactive row under the given parent (the scene's row template).
    using ItemTemplate = std::function<WarehouseProductItem*(Engine::GameObject* parent)>;

    // The warehouse is not needed: every row finds its stock through its region.
    void Init(Game::Warehouse& warehouse, Game::RegionCollection& regions, Game::ICurrency<double>& gold);
    void Destroy() override;

    // Raised before the factory window opens on the chosen factory.
    Pelm::Event<>& FactorySelected() { return factorySelected_; }
    // In creation order (ascending region id).
    std::vector<WarehouseProductItem*> Items() const;

    // Scene setup.
    void SetFactoryWindow(FactoryWindow* window) { _factoryWindow = window; }
    void SetMultiplier(Pelm::UI::Multipliers::Multiplier* multiplier) { _multiplier = multiplier; }
    void SetItemTemplate(ItemTemplate itemTemplate) { _itemTemplate = std::move(itemTemplate); }
    void SetParentItems(Engine::GameObject* parent) { _parentItems = parent; }
    void SetLayoutGroup(Pelm::UI::VerticalLayoutGroupDisplay* group) { _layoutGroup = group; }

private:
    void OnFactorySelected(Game::Factory& factory);

    Engine::Ref<FactoryWindow> _factoryWindow;
    Engine::Ref<Pelm::UI::Multipliers::Multiplier> _multiplier;
    ItemTemplate _itemTemplate;
    Engine::Ref<Engine::GameObject> _parentItems;
    Engine::Ref<Pelm::UI::VerticalLayoutGroupDisplay> _layoutGroup;
    Pelm::EventSource<> factorySelected_;
    std::vector<Engine::Ref<WarehouseProductItem>> _items;
    std::vector<Pelm::ScopedConnection> selections_;
};

class WarehouseWindow : public Pelm::UI::Windows::Window,
                        public Pelm::Initialization::IThreadInitiation,
                        public Pelm::Initialization::IDestroyable {
public:
    // Frame-spread scene start: the two transmitters, the list and the upgrade page.
    void Init() override;
    void Destroy() override;

    // Scene setup.
    void SetProductsDisplay(WarehouseProductsDisplay* display) { _productsDisplay = display; }
    void SetUpgradeDisplay(WarehouseUpgradeDisplay* display) { _upgradeDisplay = display; }
    void SetProductsMultiplier(Pelm::UI::Multipliers::Multiplier* m) { _productsMultiplier = m; }
    void SetImprovementsMultiplier(Pelm::UI::Multipliers::Multiplier* m) { _improvementsMultiplier = m; }

    void OnEnable() override;

private:
    Engine::Ref<WarehouseProductsDisplay> _productsDisplay;
    Engine::Ref<WarehouseUpgradeDisplay> _upgradeDisplay;
    Engine::Ref<Pelm::UI::Multipliers::Multiplier> _productsMultiplier;
    Engine::Ref<Pelm::UI::Multipliers::Multiplier> _improvementsMultiplier;
    std::unique_ptr<Pelm::UI::Multipliers::MultiplierTransmitter> _productsMultiplierTransmitter;
    std::unique_ptr<Pelm::UI::Multipliers::MultiplierTransmitter> _improvementsMultiplierTransmitter;
    Pelm::ScopedConnection factorySelected_;
};

}  // namespace Game::UI
