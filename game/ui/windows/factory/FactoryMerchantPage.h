// The factory window's merchant page: the slot of the chosen merchant with the
// button to the merchant offers, its sales management and its level panel.
#pragma once


#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/common/Event.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "framework/localization/LocalizedTmp.h"
#include "framework/ui/switches/State.h"
#include "framework/values/currencies/ICurrency.h"
#include "game/ui/widgets/LevelProgressDisplay.h"
#include "game/ui/widgets/Multiplier.h"
#include "game/ui/widgets/ProgressTimerDisplay.h"
#include "game/ui/windows/factory/StepButtonsDisplay.h"
#include "game/ui/windows/staff/FactoryMerchantsWindow.h"

namespace Game {
// Only pointers and references to these are used here, so the full types are left to the source
// file.
class ActiveFactoryMerchant;
class FactoryMerchant;
class FactoryMerchantCollection;
class Product;
}  // namespace Game

namespace Game::UI {

// The chosen merchant: icon, name, sales volume, the countdown of its run and its stopped look.
class ActiveFactoryMerchantDisplay : public Engine::Behaviour {
public:
    // Keeps the address and binds the timer display at once; the rest is drawn in OnEnable. The
    // timer display must therefore be assigned before this call.
    void Set(Game::ActiveFactoryMerchant& activeMerchant);

    // Scene setup.
    void SetIcon(Engine::UI::Image* icon) { _icon = icon; }
    void SetName(Pelm::Localizations::LocalizedTmp* name) { _name = name; }
    void SetSalesDisplay(Pelm::Localizations::FormattedLocalizedTmp* label) { _salesDisplay = label; }
    void SetProgressTimerDisplay(ProgressTimerDisplay* display) { _progressTimerDisplay = display; }
    void SetStopedSwitch(Pelm::Switches::Common::Switch* s) { _stopedSwitch = s; }

    void OnEnable() override;
    // Ends both subscriptions and clears _merchant, while _activeMerchant stays for the next
    // enable.
    void OnDisable() override;

private:
    // Moves the sales subscription to the given merchant. Null only detaches: icon, name and
    // volume keep their last content.
    void Show(Game::FactoryMerchant* merchant);
    // Needs a non-null _merchant; Show and the sales event it subscribes to are its only callers.
    void RenderSales();

    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Pelm::Localizations::LocalizedTmp> _name;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _salesDisplay;
    Engine::Ref<ProgressTimerDisplay> _progressTimerDisplay;
    // On exactly when the drawn volume is 0, so a step from 0 to 1 turns it off.
    Engine::Ref<Pelm::Switches::Common::Switch> _stopedSwitch;
    // Not owned; null until Set, and OnEnable then returns early.
    Game::ActiveFactoryMerchant* _activeMerchant = nullptr;
    Game::FactoryMerchant* _merchant = nullptr;
    // Follows which merchant is chosen and stays in place when that changes.
    Pelm::ScopedConnection activeChanged_;
    // Follows one merchant's volume and is replaced with each merchant.
    Pelm::ScopedConnection salesChanged_;
};

// The slot: the chosen merchant and the button that lists the factory's merchant offers.
class FactoryMerchantDisplay : public Engine::Behaviour {
public:
    // Binds the inner display and remembers the collection that the button passes to the window.
    void Set(Game::FactoryMerchantCollection& merchants);

    // Scene setup.
    void SetMerchantsWindow(Game::UI::Windows::FactoryMerchants::FactoryMerchantsWindow* window) {
        _merchantsWindow = window;
    }
    void SetActiveMerchantDisplay(ActiveFactoryMerchantDisplay* display) { _activeMerchantDisplay = display; }
    void SetOpenMerchantsButton(Engine::UI::Button* button) { _openMerchantsButton = button; }

    void Awake() override;

private:
    Engine::Ref<Game::UI::Windows::FactoryMerchants::FactoryMerchantsWindow> _merchantsWindow;
    Engine::Ref<ActiveFactoryMerchantDisplay> _activeMerchantDisplay;
    Engine::Ref<Engine::UI::Button> _openMerchantsButton;
    // Not owned. A press while it is null is ignored.
    Game::FactoryMerchantCollection* _merchants = nullptr;
    Pelm::ScopedConnection click_;
};

// The merchant's sales volume, moved by the merchant selector's step, and what a run earns.
class FactoryMerchantManagementDisplay : public StepButtonsDisplay {
public:
    // Takes merchant and product together, because the profit needs both. It does not redraw or
    // resubscribe, so call it while the display is disabled.
    void Set(Game::FactoryMerchant& merchant, Game::Product& product);

    // Scene setup.
    void SetSales(Pelm::Localizations::FormattedLocalizedTmp* label) { _sales = label; }
    void SetProfit(Pelm::Localizations::FormattedLocalizedTmp* label) { _profit = label; }
    void SetSellPrice(Pelm::Localizations::FormattedLocalizedTmp* label) { _sellPrice = label; }
    void SetMultiplierPrice(Pelm::Localizations::FormattedLocalizedTmp* label) { _multiplierPrice = label; }

    // Draws everything, then subscribes to the three values the texts depend on.
    void OnEnable() override;
    void OnDisable() override;

protected:
    // Clamped by the sales themselves: the "max" step sets the maximum or 0.
    bool Step(bool add, int step) override;

private:
    // Writes the volume against its maximum and the profit of a run. It runs on volume, multiplier
    // and sell price changes.
    void RenderSales();
    // Writes the unit price and the multiplier. Volume has no part in either, so sales events skip
    // it.
    void RenderPrices();

    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _sales;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _profit;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _sellPrice;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _multiplierPrice;
    Game::FactoryMerchant* _merchant = nullptr;
    // Not owned, and set only along with _merchant; the render methods use it without a check.
    Game::Product* _product = nullptr;
    Pelm::ScopedConnection salesChanged_;
    // This and sellPriceChanged_ redraw both groups of text, while salesChanged_ redraws only the
    // first.
    Pelm::ScopedConnection multiplierChanged_;
    Pelm::ScopedConnection sellPriceChanged_;
};

// Coordinates the slot, the management part and the level panel around one active merchant, and
// switches between the empty and the active look.
class FactoryMerchantPage : public Engine::Behaviour {
public:
    // Passes the gem currency on to the level panel, which is the only part here that receives it.
    void Init(ICurrency<int>& gems);
    // Also binds the active merchant right away, without waiting for OnEnable. Both arguments are
    // kept by address and must outlive the page's use of them.
    void Set(Game::FactoryMerchantCollection& merchants, Game::Product& product);

    // Scene setup.
    void SetMerchantDisplay(FactoryMerchantDisplay* display) { _merchantDisplay = display; }
    void SetMerchantManagementDisplay(FactoryMerchantManagementDisplay* display) {
        _merchantManagementDisplay = display;
    }
    void SetLevelProgressDisplay(LevelProgressDisplay* display) { _levelProgressDisplay = display; }
    void SetEmptySwitch(Pelm::Switches::Common::Switch* s) { _emptySwitch = s; }
    void SetActivitySwitch(Pelm::Switches::Common::Switch* s) { _activitySwitch = s; }

    void OnEnable() override;
    void OnDisable() override;

private:
    // Rebinds the parts to the merchant between switching the activity part off and on. Null
    // leaves all parts and switches untouched.
    void ShowActive(Game::FactoryMerchant* merchant);

    Engine::Ref<FactoryMerchantDisplay> _merchantDisplay;
    Engine::Ref<FactoryMerchantManagementDisplay> _merchantManagementDisplay;
    Engine::Ref<LevelProgressDisplay> _levelProgressDisplay;
    Engine::Ref<Pelm::Switches::Common::Switch> _emptySwitch;
    // Turned on only after a merchant is bound. Set does not turn it off when there is none.
    Engine::Ref<Pelm::Switches::Common::Switch> _activitySwitch;
    Game::FactoryMerchantCollection* _merchants = nullptr;
    // Needed whenever a merchant is shown, including one chosen later through the change event.
    Game::Product* _product = nullptr;
    // Active from enable to disable; choices made outside that span are read on the next enable.
    Pelm::ScopedConnection activeChanged_;
};

}  // namespace Game::UI
