// The factory window's production page: the level upgrade and the running
// batch, the recipe, the sale figures with the sell button, and the speed-up.
// Every part binds only; it renders and follows the model while enabled.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/common/Event.h"
#include "framework/init/Initiation.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "framework/localization/LocalizedTmp.h"
#include "framework/time/ProgressTimer.h"
#include "framework/ui/progress/ProgressBar.h"
#include "framework/ui/switches/State.h"
#include "framework/values/currencies/ICurrency.h"
#include "game/ui/widgets/MultipleSellButton.h"
#include "game/ui/widgets/MultipleUpgradeButton.h"
#include "game/ui/widgets/Multiplier.h"
#include "game/ui/windows/factory/RecipeDisplay.h"

namespace Game {
class FactoryMerchant;
class FactoryMerchantCollection;
class Production;
class ProductionCycle;
class WarehouseProduct;
}  // namespace Game

namespace Game::UI {

// The level, its upgrade for gold over the selector's number of levels, and the running batch.
class ProductionDisplay : public Engine::Behaviour, public Pelm::Initialization::IInitiation {
public:
    // Finds the gold and hooks the upgrade press. Call it before SetProduction, which skips
    // preparing the button while the gold is unknown.
    void Init() override;
    // Call while disabled: the old subscriptions end in OnDisable and the new ones start in
    // OnEnable, so binding a visible display would leave it listening to the previous production.
    void SetProduction(Game::Production& production);
    // Raises the level by the button's current multiple if the gold covers the whole price;
    // otherwise nothing changes. Does nothing while unbound or before the button has a price.
    void Upgrade();

    // Scene setup.
    void SetMultiplier(Pelm::UI::Multipliers::Multiplier* multiplier) { _multiplier = multiplier; }
    void SetIcon(Engine::UI::Image* icon) { _icon = icon; }
    void SetName(Pelm::Localizations::LocalizedTmp* name) { _name = name; }
    void SetLevel(Pelm::Localizations::FormattedLocalizedTmp* label) { _level = label; }
    void SetProduced(Pelm::Localizations::FormattedLocalizedTmp* label) { _produced = label; }
    void SetTime(Pelm::Localizations::FormattedLocalizedTmp* label) { _time = label; }
    void SetFulled(Pelm::Localizations::FormattedLocalizedTmp* label) { _fulled = label; }
    void SetProgressBar(Pelm::UI::ProgressBar* bar) { _progressBar = bar; }
    void SetTimerSwitch(Pelm::Switches::Common::Switch* s) { _timerSwitch = s; }
    void SetNoProductsSwitch(Pelm::Switches::Common::Switch* s) { _noProductsSwitch = s; }
    void SetFulledSwitch(Pelm::Switches::Common::Switch* s) { _fulledSwitch = s; }
    // Has to be assigned before Init, which subscribes to its press.
    void SetUpgradeButton(MultipleUpgradeButton* button) { _upgradeButton = button; }

    // Draws the present state and then subscribes; returns at once when no production is bound.
    void OnEnable() override;
    void OnDisable() override;

private:
    void RenderLevel();
    // Serves both the first draw and every timer tick; the label uses the seconds passed in, the
    // bar asks the timer for its progress.
    void RenderTick(double secondsLeft);
    // Sets the switches from the timer, and empties the bar when production is not working.
    void RenderActivity();

    Engine::Ref<Pelm::UI::Multipliers::Multiplier> _multiplier;
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Pelm::Localizations::LocalizedTmp> _name;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _level;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _produced;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _time;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _fulled;
    Engine::Ref<Pelm::UI::ProgressBar> _progressBar;
    Engine::Ref<Pelm::Switches::Common::Switch> _timerSwitch;
    Engine::Ref<Pelm::Switches::Common::Switch> _noProductsSwitch;
    Engine::Ref<Pelm::Switches::Common::Switch> _fulledSwitch;
    Engine::Ref<MultipleUpgradeButton> _upgradeButton;
    // The three model pointers are not owned. SetProduction sets them together, so a check of this
    // one covers the cycle and the timer too.
    Game::Production* _production = nullptr;
    Game::ProductionCycle* _productionCycle = nullptr;
    Pelm::Time::Timer::ProgressTimer* _productionTimer = nullptr;
    // Full currency interface, because an upgrade has to spend; null until Init has found the
    // gold.
    ICurrency<double>* _currency = nullptr;
    // Lives as long as the display, unlike the connections below, which last from one OnEnable to
    // the next OnDisable.
    Pelm::ScopedConnection click_;
    Pelm::ScopedConnection levelChanged_;
    Pelm::ScopedConnection maxChanged_;
    Pelm::ScopedConnection volumeChanged_;
    Pelm::ScopedConnection tick_;
    Pelm::ScopedConnection started_;
    Pelm::ScopedConnection stopped_;
};

// Sell price, cycle time, output per minute, stock, balance, merchant sales and the sell button.
class ProductionInformationDisplay : public Engine::Behaviour, public Pelm::Initialization::IThreadInitiation {
public:
    // Looks up the gold that sales pay into and subscribes to the sell button, which must be
    // assigned by then.
    void Init() override;
    // merchant: the active one, or none.
    void Set(Game::Production& production, Game::FactoryMerchant* merchant);
    // Sells the number of units the button currently stands for: stock is taken first and gold
    // added after, so a failed withdrawal earns nothing.
    void Sell();

    // The texts, as the display writes them.
    static std::string PerMinuteText(double productionTime, std::int64_t productionVolume);
    // Signed difference of the two rates, with a plus added only above zero.
    static std::string BalanceText(double arrival, double expenses);

    // Scene setup.
    void SetSellMultiplier(Pelm::UI::Multipliers::Multiplier* multiplier) { _sellMultiplier = multiplier; }
    void SetPrice(Pelm::Localizations::FormattedLocalizedTmp* label) { _price = label; }
    void SetProductionTime(Pelm::Localizations::FormattedLocalizedTmp* label) { _productionTime = label; }
    void SetProductionPerMinute(Pelm::Localizations::FormattedLocalizedTmp* label) { _productionPerMinute = label; }
    void SetMerchantSales(Pelm::Localizations::FormattedLocalizedTmp* label) { _merchantSales = label; }
    void SetTotalBalance(Pelm::Localizations::FormattedLocalizedTmp* label) { _totalBalance = label; }
    void SetInStock(Pelm::Localizations::FormattedLocalizedTmp* label) { _inStock = label; }
    void SetTotalBalanceSwitch(Pelm::Switches::Common::Switch* s) { _totalBalanceSwitch = s; }
    // Turned on while the warehouse is full, following its full-state event.
    void SetWarehouseFulledSwitch(Pelm::Switches::Common::Switch* s) { _warehouseFulledSwitch = s; }
    void SetSellButton(MultipleSellButton* button) { _sellButton = button; }

    void OnEnable() override;
    // Ends the model subscriptions so that another production can be bound while the page is
    // hidden.
    void OnDisable() override;

private:
    void RenderPrice();
    void RenderTime();
    // Depends on cycle time and volume, so it is called when either changes.
    void RenderPerMinute();
    void RenderStock();
    // Writes the signed text and sets the switch from the same two values; equal arrival and
    // expenses count as the good state.
    void RenderBalance();
    void RenderFull();

    Engine::Ref<Pelm::UI::Multipliers::Multiplier> _sellMultiplier;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _price;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _productionTime;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _productionPerMinute;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _merchantSales;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _totalBalance;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _inStock;
    Engine::Ref<Pelm::Switches::Common::Switch> _totalBalanceSwitch;
    Engine::Ref<Pelm::Switches::Common::Switch> _warehouseFulledSwitch;
    Engine::Ref<MultipleSellButton> _sellButton;
    // Tested in OnEnable for the whole group: the cycle and warehouse pointers are set in the same
    // call, so they are valid whenever this is. Not owned.
    Game::Production* _production = nullptr;
    Game::ProductionCycle* _productionCycle = nullptr;
    // The one pointer here that may stay null after binding, when no merchant is active.
    Game::FactoryMerchant* _merchant = nullptr;
    Game::WarehouseProduct* _warehouseProduct = nullptr;
    // Only adding is needed for a sale, so the narrower interface is enough; the upgrade display
    // needs one that can spend.
    Pelm::Primitive::Interfaces::IAdditive<double>* _currency = nullptr;
    Pelm::ScopedConnection click_;
    Pelm::ScopedConnection sellPriceChanged_;
    Pelm::ScopedConnection timeChanged_;
    Pelm::ScopedConnection volumeChanged_;
    Pelm::ScopedConnection stockChanged_;
    Pelm::ScopedConnection capacityChanged_;
    Pelm::ScopedConnection fullChanged_;
    Pelm::ScopedConnection arrivalChanged_;
    Pelm::ScopedConnection expensesChanged_;
};

// Each press takes half a second off the running batch.
class SpeedUpProduction : public Engine::Behaviour {
public:
    // In seconds: a batch with 3.0 left has 2.5 left after one press.
    static constexpr double ReduceSeconds = 0.5;

    void SetProduction(Game::Production& production);

    // Scene setup.
    void SetButton(Engine::UI::Button* button) { _button = button; }

    // The press is hooked here and not on enabling, so a rebind needs no new subscription.
    void Awake() override;

private:
    void SpeedUp();

    Engine::Ref<Engine::UI::Button> _button;
    // Not owned; null until SetProduction, and SpeedUp checks for that.
    Pelm::Time::Timer::ProgressTimer* _progressTimer = nullptr;
    Pelm::ScopedConnection click_;
};

// Holds no production of its own and only fans the binding out to its parts; a part missing from
// the scene is skipped while the others still bind.
class ProductionPageDisplay : public Engine::Behaviour {
public:
    // Passes on the production and the merchant active at this moment.
    void SetProduction(Game::Production& production, Game::FactoryMerchantCollection& merchants);

    // Scene setup.
    void SetProductionDisplay(ProductionDisplay* display) { _productionDisplay = display; }
    void SetRecipeDisplay(RecipeDisplay* display) { _recipeDisplay = display; }
    void SetInformationDisplay(ProductionInformationDisplay* display) { _informationDisplay = display; }
    void SetSpeedUpProduction(SpeedUpProduction* speedUp) { _speedUpProduction = speedUp; }

private:
    Engine::Ref<ProductionDisplay> _productionDisplay;
    Engine::Ref<RecipeDisplay> _recipeDisplay;
    Engine::Ref<ProductionInformationDisplay> _informationDisplay;
    Engine::Ref<SpeedUpProduction> _speedUpProduction;
};

}  // namespace Game::UI
