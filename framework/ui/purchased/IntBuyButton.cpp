/*
 * Shows a whole-number price and tries to spend it on a click. Neither SetPrice nor Buy touches or
 * reads the on/off flag, and until Init binds a currency a click does nothing.
 */
#include "framework/ui/purchased/IntBuyButton.h"

#include <string>

namespace Pelm::Common::Purchased {

IntBuyButton& IntBuyButton::Init(Game::ICurrency<int>& currency) {
    currency_ = &currency;
    return *this;
}

void IntBuyButton::SetPrice(int price) {
    price_ = price;
    if (auto* label = _priceTmp.get()) label->SetText(std::to_string(price));
}

void IntBuyButton::Awake() {
    if (auto* b = _button.get()) click_ = b->onClick().Subscribe([this] { Buy(); });
}

void IntBuyButton::Buy() {
    if (currency_ && currency_->TrySpend(price_)) purchased_.Raise();
}

}  // namespace Pelm::Common::Purchased
