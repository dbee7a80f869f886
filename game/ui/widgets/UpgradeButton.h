// The price button of one level. Unlike the multi-level button it compares the
// balance with the price exactly (a 99.6 balance does not cover 99.9).
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/common/Event.h"
#include "framework/ui/switches/State.h"
#include "framework/values/currencies/ICurrency.h"
#include "framework/values/increments/IIncrement.h"

namespace Game::UI {

class UpgradeButton : public Engine::Behaviour {
public:
    // Rebinds; an active button is cycled off and on so it follows the new binding.
    void Init(IIncrement<double>& increment, ICurrency<double>& currency);
    // Only replaces the currency.
    void SetCurrency(ICurrency<double>& currency) { _currency = &currency; }

    Engine::UI::Button* Button() const { return _button.get(); }
    double Price() const { return _price; }

    // Scene setup.
    void SetPriceTmp(Engine::UI::Text* label) { _priceTmp = label; }
    void SetButton(Engine::UI::Button* button) { _button = button; }
    void SetSwitch(Pelm::Switches::Common::Switch* state) { _switch = state; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnIncrementChanged();
    void UpdateSwitch();

    Engine::Ref<Engine::UI::Text> _priceTmp;
    Engine::Ref<Engine::UI::Button> _button;
    Engine::Ref<Pelm::Switches::Common::Switch> _switch;
    double _price = 0;
    IIncrement<double>* _increment = nullptr;
    ICurrency<double>* _currency = nullptr;
    Pelm::ScopedConnection incrementChanged_;
    Pelm::ScopedConnection currencyChanged_;
};

}  // namespace Game::UI
