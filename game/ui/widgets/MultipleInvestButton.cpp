/*
 * Works out how many units one press invests and keeps the labels and the pressable state in line
 * with it. Changes of the step, the stock or the progress all lead to Refresh, which recounts from
 * the current values, so the order in which they arrive does not matter. Init and SetInvest must
 * both have run before enabling has any effect.
 */
#include "game/ui/widgets/MultipleInvestButton.h"

#include <algorithm>

#include "framework/values/ScientificNotationExtension.h"

namespace Game::UI {

void MultipleInvestButton::SetInvest(Pelm::Common::Values::IValue<std::int64_t>& investItem,
                                     Pelm::Common::Values::IValue<std::int64_t>& progress, std::int64_t target) {
    _investItem = &investItem;
    _progress = &progress;
    _target = target;
    if (!isActiveAndEnabled()) return;
    SubscribeValues();
    Refresh();
}

void MultipleInvestButton::OnEnable() {
    if (!_multiplier || !_investItem || !_progress) return;  // not bound yet
    Refresh();
    stepChanged_ = _multiplier->ValueChanged().Subscribe([this](int) { Refresh(); });
    SubscribeValues();
}

void MultipleInvestButton::OnDisable() {
    stepChanged_.Disconnect();
    stockChanged_.Disconnect();
    progressChanged_.Disconnect();
}

void MultipleInvestButton::SubscribeValues() {
    stockChanged_ = _investItem->ValueChanged().Subscribe([this](std::int64_t) { Refresh(); });
    progressChanged_ = _progress->ValueChanged().Subscribe([this](std::int64_t) { Refresh(); });
}

void MultipleInvestButton::Refresh() {
    if (!_multiplier || !_investItem || !_progress) return;
    const std::int64_t invested = _progress->Value();
    const std::int64_t stock = _investItem->Value();
    std::int64_t units = _multiplier->Value();
    // First the missing amount caps the step, then the stock caps the rest: step 50, target 100,
    // invested 80 and stock 15 give 50, then 20, then 15.
    if (_target - invested < units) units = _target - invested;
    // Tested before the stock because an overfilled requirement makes the difference negative; it
    // must end as 0.
    if (invested >= _target)
        units = 0;
    else if (stock < units)
        units = std::max<std::int64_t>(stock, 0);
    _multiplierValue = units;
    if (auto* state = _switch.get()) state->SetState(units != 0);
    // Nothing to invest must not be pressable, whatever the scene's look does.
    if (auto* button = _button.get()) button->SetInteractable(units != 0);
    // Only the labels use this minimum of 1; the stored count stays 0.
    const std::int64_t shown = std::max<std::int64_t>(units, 1);
    const std::string text = ScientificNotationExtension::ToScnString(shown);
    if (auto* label = _multiplierDisplay.get()) label->SetValue(text);
    if (auto* total = _totalInvest.get()) total->SetText(text);
}

}  // namespace Game::UI
