// The window shown for a region whose product is not open: the product,
// whether it is researched, its buy button and a way to the research window.
// Once the product opens the window closes and the factory window opens on
// the region's factory.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/common/Event.h"
#include "framework/init/Initiation.h"
#include "framework/localization/LocalizedTmp.h"
#include "framework/ui/purchased/DoubleBuyButton.h"
#include "framework/ui/switches/State.h"
#include "framework/ui/windows/Window.h"
#include "framework/values/currencies/ICurrency.h"
#include "game/ui/windows/factory/FactoryWindow.h"
#include "game/ui/windows/research/ResearchTreeWindow.h"

namespace Game {
class IslandRegion;
class Product;
}  // namespace Game

namespace Game::UI {

class ProductNotOpenItem : public Engine::Behaviour {
public:
    void Init(Game::ICurrency<double>& gold);
    // Binding the product already bound changes nothing.
    void SetProduct(Game::Product& product);

    // The select button, with the bound product.
    Pelm::Event<Game::Product&>& Selected() { return selected_; }
    Game::Product* Product() const { return _product; }

    // Scene setup.
    void SetIcon(Engine::UI::Image* image) { _icon = image; }
    void SetName(Pelm::Localizations::LocalizedTmp* label) { _name = label; }
    void SetResearchedSwitch(Pelm::Switches::Common::Switch* s) { _researchedSwitch = s; }
    void SetSelectButton(Engine::UI::Button* button) { _selectButton = button; }
    void SetBuyButton(Pelm::Common::Purchased::DoubleBuyButton* button) { _buyButton = button; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void RenderResearched();
    void OnPurchased();

    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Pelm::Localizations::LocalizedTmp> _name;
    Engine::Ref<Pelm::Switches::Common::Switch> _researchedSwitch;
    Engine::Ref<Engine::UI::Button> _selectButton;
    Engine::Ref<Pelm::Common::Purchased::DoubleBuyButton> _buyButton;
    Pelm::EventSource<Game::Product&> selected_;
    Game::Product* _product = nullptr;
    Pelm::ScopedConnection selectClick_;
    Pelm::ScopedConnection researched_;
    Pelm::ScopedConnection purchased_;
};

class ProductNotOpenWindow : public Pelm::UI::Windows::Window, public Pelm::Initialization::IThreadInitiation {
public:
    // Frame-spread scene start: the item's buy button takes the player's gold.
    void Init() override;

    using Window::Open;
    // Shows the window for the product of the region's factory.
    void Open(Game::IslandRegion& region);

    Game::IslandRegion* Region() const { return _region; }
    Game::Product* Product() const { return _product; }

    // Scene setup.
    void SetFactoryWindow(FactoryWindow* window) { _factoryWindow = window; }
    void SetResearchWindow(ResearchTreeWindow* window) { _researchWindow = window; }
    void SetProductItem(ProductNotOpenItem* item) { _productItem = item; }

    void OnEnable() override;
    void OnDisable() override { opened_.Disconnect(); }

private:
    void OnOpened();
    void OnSelected();

    Engine::Ref<FactoryWindow> _factoryWindow;
    Engine::Ref<ResearchTreeWindow> _researchWindow;
    Engine::Ref<ProductNotOpenItem> _productItem;
    Game::IslandRegion* _region = nullptr;
    Game::Product* _product = nullptr;
    Pelm::ScopedConnection selected_;
    Pelm::ScopedConnection opened_;
};

}  // namespace Game::UI
