/*
 * Shows the price of the next level and switches by whether the balance covers it. An increment
 * change reads the price anew, while a balance change only compares with the stored _price.
 */
#include "game/ui/widgets/UpgradeButton.h"

#include "engine/scene/GameObject.h"
#include "framework/values/ScientificNotationExtension.h"

namespace Game::UI {

void UpgradeButton::Init(IIncrement<double>& increment, ICurrency<double>& currency) {
    Engine::GameObject* go = gameObject();
    const bool wasActive = go->activeSelf();
    // Off and on again runs OnDisable and OnEnable, which moves the subscriptions; the pointers
    // change in between, while nothing is followed.
    if (wasActive) go->SetActive(false);
    _increment = &increment;
    _currency = &currency;
    if (wasActive) go->SetActive(true);
}

void UpgradeButton::OnEnable() {
    if (!_increment || !_currency) return;  // not bound yet
    OnIncrementChanged();
    incrementChanged_ = _increment->ValueChanged().Subscribe([this](double) { OnIncrementChanged(); });
    currencyChanged_ = _currency->ValueChanged().Subscribe([this](double) { UpdateSwitch(); });
}

void UpgradeButton::OnDisable() {
    incrementChanged_.Disconnect();
    currencyChanged_.Disconnect();
}

void UpgradeButton::OnIncrementChanged() {
    _price = _increment->GetSumValueForNextCount(1);
    if (auto* label = _priceTmp.get()) label->SetText(ScientificNotationExtension::ToScnString(_price, 0));
    UpdateSwitch();
}

void UpgradeButton::UpdateSwitch() {
    // Equality counts: a balance of 100 covers a price of 100.
    if (auto* state = _switch.get()) state->SetState(_currency->Value() >= _price);
}

}  // namespace Game::UI
