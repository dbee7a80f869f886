// The row of one goods requirement: the product, its stock, the invested count
// against the target and an invest button whose amount follows the window's
// step selector. Its owner rebinds it by deactivating it, SetProduct and
// activating it again, so its subscriptions always belong to the bound
// requirement. The three twins of other windows add the invest-in-full marker.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/common/Event.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "framework/localization/LocalizedTmp.h"
#include "framework/ui/switches/State.h"
#include "game/model/economy/investments/InvestmentProduct.h"
#include "game/model/economy/products/Product.h"
#include "game/model/economy/warehouses/WarehouseProduct.h"
#include "game/ui/widgets/InvestProductAvailableDisplay.h"
#include "game/ui/widgets/MultipleInvestButton.h"
#include "game/ui/widgets/Multiplier.h"

namespace Game::UI {

class InvestmentProductItem : public Engine::Behaviour {
public:
    // Once, by the owning window, with its step selector.
    void Init(Pelm::UI::Multipliers::Multiplier& multiplier);
    void SetProduct(Game::Investable::InvestmentProduct& investmentProduct);
    // Moves the invest button's amount from the warehouse into the requirement
    // and requests a save. Takes exactly what it adds: nothing when the amount
    // is 0, the stock falls short or nothing is missing any more.
    void Invest();

    // Raised with the row's product when its information button is pressed.
    Pelm::Event<Game::Product&>& InformationOpened() { return informationOpened_; }

    Game::Investable::InvestmentProduct* InvestmentProduct() const { return _investmentProduct; }

    // Scene setup.
    void SetIcon(Engine::UI::Image* image) { _icon = image; }
    void SetProductInvestedIcon(Engine::UI::Image* image) { _productInvestedIcon = image; }
    void SetName(Pelm::Localizations::LocalizedTmp* label) { _name = label; }
    void SetInStock(Pelm::Localizations::FormattedLocalizedTmp* label) { _inStock = label; }
    void SetRequiredInvested(Pelm::Localizations::FormattedLocalizedTmp* label) { _requiredInvested = label; }
    void SetInvested(Pelm::Localizations::FormattedLocalizedTmp* label) { _invested = label; }
    void SetInvestedSwitch(Pelm::Switches::Common::Switch* state) { _investedSwitch = state; }
    void SetInvestButton(MultipleInvestButton* button) { _investButton = button; }
    void SetInformationButton(Engine::UI::Button* button) { _informationButton = button; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The twins bind their marker here.
    virtual void OnProductSet(Game::Investable::InvestmentProduct&) {}

private:
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Engine::UI::Image> _productInvestedIcon;
    Engine::Ref<Pelm::Localizations::LocalizedTmp> _name;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _inStock;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _requiredInvested;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _invested;
    Engine::Ref<Pelm::Switches::Common::Switch> _investedSwitch;
    Engine::Ref<MultipleInvestButton> _investButton;
    Engine::Ref<Engine::UI::Button> _informationButton;
    Pelm::EventSource<Game::Product&> informationOpened_;
    Game::Investable::InvestmentProduct* _investmentProduct = nullptr;
    Game::WarehouseProduct* _productWarehouse = nullptr;
    Pelm::ScopedConnection investClick_;
    Pelm::ScopedConnection informationClick_;
    Pelm::ScopedConnection investedChanged_;
    Pelm::ScopedConnection fulled_;
    Pelm::ScopedConnection stockChanged_;
};

// The rows with the invest-in-full marker; binding a requirement binds the marker too.
class MarkedInvestmentProductItem : public InvestmentProductItem {
public:
    void SetInvestProductAvailableDisplay(Display::InvestProductAvailableDisplay* display) {
        _investProductAvailableDisplay = display;
    }

protected:
    void OnProductSet(Game::Investable::InvestmentProduct& investmentProduct) override {
        if (auto* display = _investProductAvailableDisplay.get()) display->Build(investmentProduct);
    }

private:
    Engine::Ref<Display::InvestProductAvailableDisplay> _investProductAvailableDisplay;
};

// A row of the expedition window.
class ExpeditionProductItem : public MarkedInvestmentProductItem {};
// A row of the research upgrade page.
class ResearchUpgradeProductItem : public MarkedInvestmentProductItem {};
// A row of the warehouse upgrade panel.
class WarehouseUpgradeProductItem : public MarkedInvestmentProductItem {};

}  // namespace Game::UI
