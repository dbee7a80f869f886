/*
 * Binds one production to the parts of the page, which then draw themselves and follow the model
 * while enabled. ProductionPageDisplay passes the same production to each part; binding stores
 * pointers and prepares buttons, while the two displays subscribe in OnEnable and disconnect in
 * OnDisable. Presses run the other way: an upgrade spends gold and raises the level, a sale takes
 * stock and adds gold, and the model's events redraw the labels. Init has to precede binding for
 * the upgrade display, whose button is prepared with the gold found there. Bind while the displays
 * are disabled, because binding moves no subscription.
 */
#include "game/ui/windows/factory/ProductionPage.h"

#include "framework/localization/TextFormat.h"
#include "framework/values/Rounding.h"
#include "framework/values/ScientificNotationExtension.h"
#include "game/model/economy/factories/Production.h"
#include "game/model/economy/products/Product.h"
#include "game/model/economy/staff/FactoryMerchant.h"
#include "game/model/economy/staff/FactoryMerchantCollection.h"
#include "game/model/economy/warehouses/WarehouseProduct.h"
#include "game/model/state/GameCurrency.h"
#include "game/model/state/GameInfo.h"
#include "game/ui/widgets/ProgressTimerDisplay.h"
#include "game/ui/windows/factory/RecipeDisplay.h"

namespace Game::UI {

using Game::ScientificNotationExtension;

namespace {
// Null when there is no GameInfo yet, so callers leave their currency unset and their button
// handlers return early.
Game::GameCurrency* Currency() {
    Game::GameInfo* gameInfo = Game::GameInfo::Instance();
    return gameInfo ? gameInfo->Currency() : nullptr;
}
}  // namespace

// --- ProductionDisplay ---

void ProductionDisplay::Init() {
    if (Game::GameCurrency* currency = Currency()) _currency = &currency->Gold();
    if (auto* button = _upgradeButton.get(); button && button->Button())
        click_ = button->Button()->onClick().Subscribe([this] { Upgrade(); });
}

// Replaces the pointers that OnEnable subscribes through. The button is prepared only when the
// selector and the gold are both known, so an earlier Init is required for upgrades to work.
void ProductionDisplay::SetProduction(Game::Production& production) {
    _production = &production;
    _productionCycle = &production.ProductionCycle();
    _productionTimer = &_productionCycle->Timer();
    const auto& config = production.Product().Config();
    if (auto* icon = _icon.get()) icon->SetSprite(config.Icon);
    if (auto* name = _name.get()) name->SetValue(config.Name);
    auto* button = _upgradeButton.get();
    auto* multiplier = _multiplier.get();
    if (button && multiplier && _currency)
        button->Init(production.Level(), production.UpgradePrice(), *_currency, *multiplier);
}

void ProductionDisplay::Upgrade() {
    auto* button = _upgradeButton.get();
    if (!_production || !_currency || !button || !button->MultiplePrice()) return;
    // Read before the spend: changing the gold can make the button work out a new multiple, and
    // the levels granted must match the price paid.
    const int levels = button->MultiplePrice()->MultiplierValue();
    // The gold change asks for the save.
    if (_currency->TrySpend(button->MultiplePrice()->Price())) _production->Upgrade(levels);
}

void ProductionDisplay::OnEnable() {
    if (!_production) return;  // not bound yet
    RenderLevel();
    levelChanged_ = _production->Level().ValueChanged().Subscribe([this](int) { RenderLevel(); });
    maxChanged_ = _production->Level().MaxValue().ValueChanged().Subscribe([this](int) { RenderLevel(); });
    // Shared by the first draw and the event, so both write the volume in the same format.
    auto renderVolume = [this](std::int64_t volume) {
        if (auto* label = _produced.get()) label->SetValue(ScientificNotationExtension::ToScnString(volume));
    };
    renderVolume(_productionCycle->ProductionVolume().Value());
    volumeChanged_ = _productionCycle->ProductionVolume().ValueChanged().Subscribe(renderVolume);
    // Drawn before the activity below, because RenderActivity may have to reset the bar that this
    // fills from the timer's progress.
    RenderTick(_productionTimer->LeftTime());
    tick_ = _productionTimer->Tick().Subscribe([this](double left) { RenderTick(left); });
    started_ = _productionTimer->Started().Subscribe([this] { RenderActivity(); });
    stopped_ = _productionTimer->Stopped().Subscribe([this] {
        // The reset goes before RenderActivity, which puts the bar to 0 if production is no longer
        // working; the opposite order would lose that 0.
        if (auto* bar = _progressBar.get()) bar->ResetValue(1);
        RenderActivity();
    });
    RenderActivity();
}

// Dropping the subscriptions lets the page be bound to another production while hidden without the
// old one still drawing here. The click subscription stays, as Init made it and OnEnable would not
// restore it.
void ProductionDisplay::OnDisable() {
    levelChanged_.Disconnect();
    maxChanged_.Disconnect();
    volumeChanged_.Disconnect();
    tick_.Disconnect();
    started_.Disconnect();
    stopped_.Disconnect();
}

// Writes level and maximum as one text, such as "7/25", which is why a change of either one leads
// here.
void ProductionDisplay::RenderLevel() {
    if (auto* label = _level.get())
        label->SetValue(std::to_string(_production->Level().Value()) + "/" +
                        std::to_string(_production->Level().MaxValue().Value()));
}

void ProductionDisplay::RenderTick(double secondsLeft) {
    if (auto* label = _time.get()) label->SetValue(ProgressTimerDisplay::SecondsText(secondsLeft));
    if (auto* bar = _progressBar.get()) bar->SetValue(static_cast<float>(_productionTimer->GetProgress()));
}

// The timer switch and the no-products switch get opposite states: a running timer gives true and
// false, a stopped one false and true.
void ProductionDisplay::RenderActivity() {
    const bool running = _productionTimer->IsActive();
    if (auto* s = _timerSwitch.get()) s->SetState(running);
    if (auto* s = _noProductsSwitch.get()) s->SetState(!running);
    // Kept off: the full warehouse shows on the information display instead.
    if (auto* s = _fulledSwitch.get()) s->SetState(false);
    // Asked separately from the timer's activity: a production that is not working shows an empty
    // bar, whatever progress was drawn before.
    if (!_production->IsWorking())
        if (auto* bar = _progressBar.get()) bar->SetValue(0);
}

// --- ProductionInformationDisplay ---

std::string ProductionInformationDisplay::PerMinuteText(double productionTime, std::int64_t productionVolume) {
    // Batches per minute times units per batch: a time of 8 seconds and a volume of 3 give 60 / 8
    // * 3 = 22.5. The time is the divisor and must not be zero. Half-even rounding to two decimals
    // happens before formatting.
    const double perMinute = RoundHalfEven(60.0 / productionTime * static_cast<double>(productionVolume), 2);
    return ScientificNotationExtension::ToScnString(perMinute, 0);
}

std::string ProductionInformationDisplay::BalanceText(double arrival, double expenses) {
    const double difference = arrival - expenses;
    const std::string text = ScientificNotationExtension::ToScnString(difference, 0);
    // A plus is added for a surplus only: 12 in and 7 out give 5 with a plus in front, while 7 in
    // and 12 out give -5 and equal rates give 0, both left as formatted.
    return difference > 0 ? "+" + text : text;
}

void ProductionInformationDisplay::Init() {
    if (Game::GameCurrency* currency = Currency()) _currency = &currency->Gold();
    if (auto* button = _sellButton.get(); button && button->Button())
        click_ = button->Button()->onClick().Subscribe([this] { Sell(); });
}

// The sell button follows the live stock and price, so it is handed the observable values and not
// their present numbers. A null merchant is allowed and shows sales of 0.
void ProductionInformationDisplay::Set(Game::Production& production, Game::FactoryMerchant* merchant) {
    _production = &production;
    _productionCycle = &production.ProductionCycle();
    _merchant = merchant;
    _warehouseProduct = &production.WarehouseProduct();
    auto* button = _sellButton.get();
    auto* multiplier = _sellMultiplier.get();
    if (button && multiplier)
        button->Init(_warehouseProduct->InStock(), production.Product().SellPrice(), *multiplier);
}

void ProductionInformationDisplay::Sell() {
    auto* button = _sellButton.get();
    if (!_warehouseProduct || !_currency || !button) return;
    const std::int64_t units = button->MultiplierValue();
    // The whole stock is for sale, the reserve included.
    if (units > 0 && _warehouseProduct->TrySpend(units))
        _currency->Add(_production->Product().SellPrice().Value() * static_cast<double>(units));
}

// Draws everything once before subscribing, because events tell only of later changes and the
// model may have moved while the page was hidden.
void ProductionInformationDisplay::OnEnable() {
    if (!_production) return;  // not bound yet
    RenderPrice();
    RenderTime();
    RenderPerMinute();
    RenderStock();
    RenderBalance();
    RenderFull();
    // Taken once per showing, with no subscription behind it; a current figure of 25 is shown as
    // 100, and no merchant as 0.
    if (auto* label = _merchantSales.get())
        label->SetValue(ScientificNotationExtension::ToScnString(
            _merchant ? _merchant->Sales().Current().Value() * 4 : std::int64_t{0}));
    sellPriceChanged_ = _production->Product().SellPrice().ValueChanged().Subscribe([this](double) { RenderPrice(); });
    // The cycle time is also the divisor of the per-minute figure, so both labels are redrawn; a
    // volume change touches the second one alone.
    timeChanged_ = _productionCycle->ProductionTime().ValueChanged().Subscribe([this](double) {
        RenderTime();
        RenderPerMinute();
    });
    volumeChanged_ =
        _productionCycle->ProductionVolume().ValueChanged().Subscribe([this](std::int64_t) { RenderPerMinute(); });
    // Stock and capacity share one label, so both events redraw it whole.
    stockChanged_ = _warehouseProduct->InStock().ValueChanged().Subscribe([this](std::int64_t) { RenderStock(); });
    capacityChanged_ = _warehouseProduct->Capacity().ValueChanged().Subscribe([this](std::int64_t) { RenderStock(); });
    fullChanged_ = _warehouseProduct->FullStateChanged().Subscribe([this](bool) { RenderFull(); });
    arrivalChanged_ = _warehouseProduct->Arrival().ValueChanged().Subscribe([this](double) { RenderBalance(); });
    expensesChanged_ =
        _warehouseProduct->Consumption().TotalExpenses().ValueChanged().Subscribe([this](double) { RenderBalance(); });
}

void ProductionInformationDisplay::OnDisable() {
    sellPriceChanged_.Disconnect();
    timeChanged_.Disconnect();
    volumeChanged_.Disconnect();
    stockChanged_.Disconnect();
    capacityChanged_.Disconnect();
    fullChanged_.Disconnect();
    arrivalChanged_.Disconnect();
    expensesChanged_.Disconnect();
}

void ProductionInformationDisplay::RenderPrice() {
    if (auto* label = _price.get())
        label->SetValue(ScientificNotationExtension::ToScnString(_production->Product().SellPrice().Value(), 2));
}

void ProductionInformationDisplay::RenderTime() {
    if (auto* label = _productionTime.get())
        label->SetValue(Pelm::Localizations::NumberText(RoundHalfEven(_productionCycle->ProductionTime().Value(), 2)));
}

void ProductionInformationDisplay::RenderPerMinute() {
    if (auto* label = _productionPerMinute.get())
        label->SetValue(
            PerMinuteText(_productionCycle->ProductionTime().Value(), _productionCycle->ProductionVolume().Value()));
}

void ProductionInformationDisplay::RenderStock() {
    if (auto* label = _inStock.get())
        label->SetValue(ScientificNotationExtension::ToScnString(_warehouseProduct->InStock().Value()) + "/" +
                        ScientificNotationExtension::ToScnString(_warehouseProduct->Capacity().Value()));
}

// The switch counts an even balance as good: with 5 in and 5 out it is on, although the text
// carries no plus.
void ProductionInformationDisplay::RenderBalance() {
    const double arrival = _warehouseProduct->Arrival().Value();
    const double expenses = _warehouseProduct->Consumption().TotalExpenses().Value();
    if (auto* label = _totalBalance.get()) label->SetValue(BalanceText(arrival, expenses));
    if (auto* s = _totalBalanceSwitch.get()) s->SetState(arrival >= expenses);
}

void ProductionInformationDisplay::RenderFull() {
    if (auto* s = _warehouseFulledSwitch.get()) s->SetState(_warehouseProduct->IsFull());
}

// --- SpeedUpProduction ---

void SpeedUpProduction::Awake() {
    if (auto* button = _button.get()) click_ = button->onClick().Subscribe([this] { SpeedUp(); });
}

// Keeps the timer itself, so later batches run on the same timer are shortened as well. Until this
// is called a press does nothing.
void SpeedUpProduction::SetProduction(Game::Production& production) {
    _progressTimer = &production.ProductionCycle().Timer();
}

void SpeedUpProduction::SpeedUp() {
    // Only a running batch is shortened; the cut may finish it. No save: the batch is game time.
    if (_progressTimer) _progressTimer->Reduce(ReduceSeconds);
}

// --- ProductionPageDisplay ---

void ProductionPageDisplay::SetProduction(Game::Production& production, Game::FactoryMerchantCollection& merchants) {
    if (auto* d = _productionDisplay.get()) d->SetProduction(production);
    if (auto* d = _recipeDisplay.get()) d->SetRecipe(production);
    if (auto* d = _informationDisplay.get()) d->Set(production, merchants.ActiveMerchant().Merchant());
    if (auto* d = _speedUpProduction.get()) d->SetProduction(production);
}

}  // namespace Game::UI
