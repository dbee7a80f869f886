/*
 * Keeps two labels and a switch in line with the MultiplePrice that Init builds. Enabling renders
 * once, then follows the maximum, the increment, the step and the balance. An increment change
 * always redraws, while a step or balance change redraws only when Recalculate returns true or a
 * redraw is due. Init has to come before the enable that should take effect, because OnEnable
 * leaves without a MultiplePrice.
 */
#include "game/ui/widgets/MultipleUpgradeButton.h"

#include <string>

#include "framework/values/ScientificNotationExtension.h"

namespace Game::UI {

void MultipleUpgradeButton::Init(IUpgradable& upgradable, IIncrement<double>& increment, ICurrency<double>& currency,
                                 Pelm::UI::Multipliers::Multiplier& multiplier) {
    _upgradable = &upgradable;
    _increment = &increment;
    _currency = &currency;
    _multiplier = &multiplier;
    multiplePrice_ = std::make_unique<Game::MultiplePrice>(increment, currency, multiplier);
}

void MultipleUpgradeButton::OnEnable() {
    if (!multiplePrice_ || !_multiplier) return;  // not bound yet
    OnIncrementChanged();
    // Only recalculates and marks the texts as due. The labels and the switch follow at the next
    // increment, step or balance event.
    maxChanged_ = _upgradable->MaxValue().ValueChanged().Subscribe([this](int) {
        multiplePrice_->Recalculate(true);
        renderDue_ = true;
    });
    incrementChanged_ = _increment->ValueChanged().Subscribe([this](double) { OnIncrementChanged(); });
    stepChanged_ = _multiplier->ValueChanged().Subscribe([this](int) { OnCurrencyOrStepChanged(); });
    currencyChanged_ = _currency->ValueChanged().Subscribe([this](double) { OnCurrencyOrStepChanged(); });
}

void MultipleUpgradeButton::OnDisable() {
    maxChanged_.Disconnect();
    incrementChanged_.Disconnect();
    stepChanged_.Disconnect();
    currencyChanged_.Disconnect();
}

void MultipleUpgradeButton::OnIncrementChanged() {
    multiplePrice_->Recalculate(true);
    // Clears renderDue_ too, so the call below redraws again only if its own Recalculate returns
    // true.
    Render();
    OnCurrencyOrStepChanged();
}

void MultipleUpgradeButton::OnCurrencyOrStepChanged() {
    // After a maximum change the count may already be new while the texts are not.
    if (multiplePrice_->Recalculate(false) || renderDue_) Render();
    // Whole units, as the gold spend itself compares.
    const bool affordable = multiplePrice_->MultiplierValue() != 0 && _currency->CheckSpend(multiplePrice_->Price());
    // Set on every call, even without a redraw, since a balance change can alter the answer while
    // count and price stay. A count of 0 switches off without asking CheckSpend.
    if (auto* state = _switch.get()) state->SetState(affordable);
}

void MultipleUpgradeButton::Render() {
    renderDue_ = false;
    if (auto* count = _upgradeCount.get()) count->SetValue(std::to_string(multiplePrice_->MultiplierValue()));
    if (auto* price = _price.get()) price->SetText(ScientificNotationExtension::ToScnString(multiplePrice_->Price(), 0));
}

}  // namespace Game::UI
