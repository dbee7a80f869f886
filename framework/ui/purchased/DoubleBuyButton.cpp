/*
 * Keeps the on/off flag in step with the bound currency's balance and turns a click into a spend.
 * Init has to come before enabling: without a currency OnEnable returns before it sets the flag or
 * subscribes.
 */
#include "framework/ui/purchased/DoubleBuyButton.h"

#include "framework/values/ScientificNotationExtension.h"

namespace Pelm::Common::Purchased {

DoubleBuyButton& DoubleBuyButton::Init(Game::ICurrency<double>& currency) {
    currency_ = &currency;
    return *this;
}

void DoubleBuyButton::SetPrice(double price) {
    price_ = price;
    if (auto* label = _priceTmp.get()) label->SetText(Game::ScientificNotationExtension::ToScnString(price, 0));
    // The subscription reports balance changes only, so a new price is compared here: with a
    // balance of 100, going from 80 to 120 turns the flag off.
    if (currency_) SetIsOn(currency_->Value() >= price_);
}

void DoubleBuyButton::Awake() {
    if (auto* b = _button.get()) click_ = b->onClick().Subscribe([this] { Buy(); });
}

void DoubleBuyButton::OnEnable() {
    if (!currency_) return;  // not bound yet
    SetIsOn(currency_->Value() >= price_);
    valueChanged_ = currency_->ValueChanged().Subscribe([this](double value) { SetIsOn(value >= price_); });
}

void DoubleBuyButton::Buy() {
    if (currency_ && currency_->TrySpend(price_)) purchased_.Raise();
}

}  // namespace Pelm::Common::Purchased
