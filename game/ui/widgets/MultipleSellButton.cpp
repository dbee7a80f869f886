/*
 * Works out how many units one press sells and what they bring. Init only stores its three
 * sources, so it has to run before the button is enabled; from then on a change in any of them
 * recounts everything through Refresh until the button is disabled.
 */
#include "game/ui/widgets/MultipleSellButton.h"

#include <algorithm>
#include <string>

#include "framework/values/ScientificNotationExtension.h"

namespace Game::UI {

void MultipleSellButton::Init(Pelm::Common::Values::IValue<std::int64_t>& productCount,
                              Pelm::Common::Values::IValue<double>& price,
                              Pelm::UI::Multipliers::Multiplier& multiplier) {
    _productCount = &productCount;
    _price = &price;
    _multiplier = &multiplier;
}

void MultipleSellButton::OnEnable() {
    if (!_productCount || !_price || !_multiplier) return;  // not bound yet
    Refresh();
    stockChanged_ = _productCount->ValueChanged().Subscribe([this](std::int64_t) { Refresh(); });
    priceChanged_ = _price->ValueChanged().Subscribe([this](double) { Refresh(); });
    stepChanged_ = _multiplier->ValueChanged().Subscribe([this](int) { Refresh(); });
}

void MultipleSellButton::OnDisable() {
    stockChanged_.Disconnect();
    priceChanged_.Disconnect();
    stepChanged_.Disconnect();
}

void MultipleSellButton::Refresh() {
    const std::int64_t stock = _productCount->Value();
    if (auto* state = _switch.get()) state->SetState(stock != 0);
    // With step 10 and stock 4 the count is 4.
    _multiplierValue = std::min<std::int64_t>(_multiplier->Value(), stock);
    // An empty stock leaves the real count at 0, but the labels show 1 and the price of a single
    // unit.
    const std::int64_t shown = _multiplierValue == 0 ? 1 : _multiplierValue;
    if (auto* label = _multiplierDisplay.get())
        label->SetValue(_isScnFormat ? ScientificNotationExtension::ToScnString(shown) : std::to_string(shown));
    if (auto* total = _totalSellPrice.get())
        total->SetText(ScientificNotationExtension::ToScnString(_price->Value() * static_cast<double>(shown), 0));
}

}  // namespace Game::UI
