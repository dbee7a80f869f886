/*
 * Shows the factory's chosen merchant and lets the player set how much it sells per run.
 * FactoryMerchantPage::Set passes the collection to the slot and then binds the management part to
 * the active merchant and the product. Changing the merchant runs through ShowActive, which hides
 * the activity part, rebinds it and shows it again. Within the displays, model events redraw the
 * texts, so a step only alters the sales volume.
 */
#include "game/ui/windows/factory/FactoryMerchantPage.h"

#include "framework/values/ScientificNotationExtension.h"
#include "game/model/economy/products/Product.h"
#include "game/model/economy/staff/ActiveFactoryMerchant.h"
#include "game/model/economy/staff/FactoryMerchant.h"
#include "game/model/economy/staff/FactoryMerchantCollection.h"
#include "game/model/economy/staff/SalesFactoryMerchant.h"

namespace Game::UI {

using Game::ScientificNotationExtension;

// --- ActiveFactoryMerchantDisplay ---

void ActiveFactoryMerchantDisplay::Set(Game::ActiveFactoryMerchant& activeMerchant) {
    _activeMerchant = &activeMerchant;
    // The timer belongs to the active merchant holder, not to one merchant, so it is bound here
    // once and not again in Show.
    if (auto* display = _progressTimerDisplay.get()) display->SetProgressTimer(activeMerchant.ExecutionTimer());
}

void ActiveFactoryMerchantDisplay::OnEnable() {
    if (!_activeMerchant) return;  // not bound yet
    Show(_activeMerchant->Merchant());
    activeChanged_ = _activeMerchant->Changed().Subscribe([this](Game::FactoryMerchant* merchant) { Show(merchant); });
}

void ActiveFactoryMerchantDisplay::OnDisable() {
    activeChanged_.Disconnect();
    salesChanged_.Disconnect();
    // Show sets it again on the next enable.
    _merchant = nullptr;
}

void ActiveFactoryMerchantDisplay::Show(Game::FactoryMerchant* merchant) {
    // Cut before the null check, so that a former merchant's sales event cannot reach RenderSales
    // with _merchant null.
    salesChanged_.Disconnect();
    _merchant = merchant;
    if (!merchant) return;
    const auto& config = merchant->Config();
    if (auto* icon = _icon.get()) icon->SetSprite(config.Icon);
    if (auto* name = _name.get()) name->SetValue(config.Name);
    RenderSales();
    salesChanged_ = merchant->Sales().Changed().Subscribe([this](std::int64_t, std::int64_t) { RenderSales(); });
}

void ActiveFactoryMerchantDisplay::RenderSales() {
    // Read once, so the label and the stopped look agree on the same volume.
    const std::int64_t sales = _merchant->Sales().Current().Value();
    if (auto* label = _salesDisplay.get()) label->SetValue(ScientificNotationExtension::ToScnString(sales));
    // No run starts while the volume is 0.
    if (auto* s = _stopedSwitch.get()) s->SetState(sales == 0);
}

// --- FactoryMerchantDisplay ---

void FactoryMerchantDisplay::Awake() {
    if (auto* button = _openMerchantsButton.get())
        click_ = button->onClick().Subscribe([this] {
            // Checked at press time, which lets Awake run before Set.
            if (auto* window = _merchantsWindow.get(); window && _merchants) window->Open(*_merchants);
        });
}

void FactoryMerchantDisplay::Set(Game::FactoryMerchantCollection& merchants) {
    if (auto* display = _activeMerchantDisplay.get()) display->Set(merchants.ActiveMerchant());
    _merchants = &merchants;
}

// --- FactoryMerchantManagementDisplay ---

void FactoryMerchantManagementDisplay::Set(Game::FactoryMerchant& merchant, Game::Product& product) {
    _merchant = &merchant;
    _product = &product;
}

// Returns true once a merchant is bound, even when the volume is already at its limit. The labels
// are redrawn by the sales event.
bool FactoryMerchantManagementDisplay::Step(bool add, int step) {
    if (!_merchant) return false;
    if (add)
        _merchant->Sales().Add(step);
    else
        _merchant->Sales().Sub(step);
    return true;
}

void FactoryMerchantManagementDisplay::OnEnable() {
    // _merchant alone is tested because Set assigns it together with _product.
    if (!_merchant) return;  // not bound yet
    RenderSales();
    RenderPrices();
    salesChanged_ = _merchant->Sales().Changed().Subscribe([this](std::int64_t, std::int64_t) { RenderSales(); });
    // The multiplier enters both the profit and the prices, so both are redrawn; a sales change
    // affects only the volume and profit.
    multiplierChanged_ = _merchant->MultiplierPrice().ValueChanged().Subscribe([this](double) {
        RenderSales();
        RenderPrices();
    });
    // The product's price can change independently of the merchant, and it is also a factor in
    // both texts.
    sellPriceChanged_ = _product->SellPrice().ValueChanged().Subscribe([this](double) {
        RenderSales();
        RenderPrices();
    });
}

void FactoryMerchantManagementDisplay::OnDisable() {
    salesChanged_.Disconnect();
    multiplierChanged_.Disconnect();
    sellPriceChanged_.Disconnect();
}

void FactoryMerchantManagementDisplay::RenderSales() {
    Game::Sales& sales = _merchant->Sales();
    // The bonus is static, shared by all merchants, and read at each render. With bonus 1.5, sell
    // price 2, multiplier 1.2 and volume 10, the profit is 1.5 * 2 * 1.2 * 10 = 36.
    const double priceBonus = Game::SalesFactoryMerchant::PriceBonus().Value();
    if (auto* label = _sales.get())
        label->SetValue(ScientificNotationExtension::ToScnString(sales.Current().Value()) + "/" +
                        ScientificNotationExtension::ToScnString(sales.Maximum().Value()));
    // The gold of one run at the chosen volume.
    if (auto* label = _profit.get())
        label->SetValue(ScientificNotationExtension::ToScnString(
            priceBonus * _product->SellPrice().Value() * _merchant->MultiplierPrice().Value() *
                static_cast<double>(sales.Current().Value()),
            2));
}

void FactoryMerchantManagementDisplay::RenderPrices() {
    const double priceBonus = Game::SalesFactoryMerchant::PriceBonus().Value();
    // With the same numbers the unit price shows 1.2 * 2 = 2.4 and the multiplier shows 1.5 * 1.2
    // = 1.8. Multiplying the two displayed values would count the merchant's multiplier twice.
    const double multiplierPrice = _merchant->MultiplierPrice().Value();
    // The price per unit before the global bonus; the multiplier text carries the bonus.
    if (auto* label = _sellPrice.get())
        label->SetValue(ScientificNotationExtension::ToScnString(multiplierPrice * _product->SellPrice().Value(), 2));
    if (auto* label = _multiplierPrice.get())
        label->SetValue(ScientificNotationExtension::ToScnString(priceBonus * multiplierPrice, 2));
}

// --- FactoryMerchantPage ---

void FactoryMerchantPage::Init(ICurrency<int>& gems) {
    if (auto* display = _levelProgressDisplay.get()) display->Init(gems);
}

void FactoryMerchantPage::Set(Game::FactoryMerchantCollection& merchants, Game::Product& product) {
    _merchants = &merchants;
    // Must be stored before ShowActive, which dereferences it for the management part.
    _product = &product;
    if (auto* display = _merchantDisplay.get()) display->Set(merchants);
    Game::FactoryMerchant* active = merchants.ActiveMerchant().Merchant();
    // Set here for both cases, since ShowActive returns early on null and never turns the empty
    // look on.
    if (auto* s = _emptySwitch.get()) s->SetState(active == nullptr);
    ShowActive(active);
}

void FactoryMerchantPage::OnEnable() {
    if (!_merchants) return;  // not bound yet
    // Binds again on each enable to catch a merchant chosen while the page was not subscribed.
    ShowActive(_merchants->ActiveMerchant().Merchant());
    activeChanged_ =
        _merchants->ActiveMerchant().Changed().Subscribe([this](Game::FactoryMerchant* merchant) { ShowActive(merchant); });
}

void FactoryMerchantPage::OnDisable() { activeChanged_.Disconnect(); }

void FactoryMerchantPage::ShowActive(Game::FactoryMerchant* merchant) {
    if (!merchant) return;
    // Off and on again, so what the activity part holds binds to this merchant when it shows.
    if (auto* s = _activitySwitch.get()) s->SetState(false);
    // Has to happen while the part is off: its OnEnable takes subscriptions from the merchant held
    // at that moment, and Set alone does not move them.
    if (auto* display = _merchantManagementDisplay.get()) display->Set(*merchant, *_product);
    if (auto* display = _levelProgressDisplay.get()) display->Set(merchant->Level(), merchant->Experience());
    if (auto* s = _emptySwitch.get()) s->SetState(false);
    // Comes last, so the parts are already bound when they are shown.
    if (auto* s = _activitySwitch.get()) s->SetState(true);
}

}  // namespace Game::UI
