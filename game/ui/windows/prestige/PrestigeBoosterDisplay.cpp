/*
 * Paints a booster's level and value when the component is enabled, then repaints each label from
 * its own change event until it is disabled. Init only stores the booster and draws nothing, so it
 * has to come before the enable that is meant to show something.
 */
#include "game/ui/windows/prestige/PrestigeBoosterDisplay.h"

#include "framework/values/ScientificNotationExtension.h"
#include "game/model/economy/island/PrestigeBooster.h"

namespace Game::UI {

void PrestigeBoosterDisplay::Init(Game::PrestigeBooster& booster) {
    _prestigeBooster = &booster;
}

void PrestigeBoosterDisplay::OnEnable() {
    // Without a booster there is nothing to read or follow.
    if (!_prestigeBooster) return;
    RenderLevel(_prestigeBooster->Level().Value());
    RenderValue(_prestigeBooster->Booster().Value());
    levelChanged_ = _prestigeBooster->Level().ValueChanged().Subscribe([this](int level) { RenderLevel(level); });
    valueChanged_ =
        _prestigeBooster->Booster().ValueChanged().Subscribe([this](double value) { RenderValue(value); });
}

void PrestigeBoosterDisplay::OnDisable() {
    levelChanged_.Disconnect();
    valueChanged_.Disconnect();
}

void PrestigeBoosterDisplay::RenderLevel(int level) {
    if (auto* label = _level.get()) label->SetValue(level);
}

void PrestigeBoosterDisplay::RenderValue(double value) {
    if (auto* label = _basePrice.get()) label->SetValue(ScientificNotationExtension::ToScnString(value, 2));
}

}  // namespace Game::UI
