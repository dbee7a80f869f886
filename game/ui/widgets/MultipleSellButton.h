// The sell button: as many units as the step, at most the stock. With no
// stock it is switched off but still shows one unit and one unit's price.
#pragma once

#include <cstdint>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/common/Event.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "framework/ui/switches/State.h"
#include "framework/values/IValue.h"
#include "game/ui/widgets/Multiplier.h"

namespace Game::UI {

class MultipleSellButton : public Engine::Behaviour {
public:
    // Takes effect at the next enable.
    void Init(Pelm::Common::Values::IValue<std::int64_t>& productCount, Pelm::Common::Values::IValue<double>& price,
              Pelm::UI::Multipliers::Multiplier& multiplier);

    Engine::UI::Button* Button() const { return _button.get(); }
    // Units to sell: 0 with no stock.
    std::int64_t MultiplierValue() const { return _multiplierValue; }

    // Scene setup.
    void SetMultiplierDisplay(Pelm::Localizations::FormattedLocalizedTmp* label) { _multiplierDisplay = label; }
    void SetTotalSellPrice(Engine::UI::Text* label) { _totalSellPrice = label; }
    void SetButton(Engine::UI::Button* button) { _button = button; }
    void SetSwitch(Pelm::Switches::Common::Switch* state) { _switch = state; }
    void SetIsScnFormat(bool value) { _isScnFormat = value; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();

    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _multiplierDisplay;
    Engine::Ref<Engine::UI::Text> _totalSellPrice;
    Engine::Ref<Engine::UI::Button> _button;
    Engine::Ref<Pelm::Switches::Common::Switch> _switch;
    bool _isScnFormat = false;
    std::int64_t _multiplierValue = 0;
    Pelm::Common::Values::IValue<std::int64_t>* _productCount = nullptr;
    Pelm::Common::Values::IValue<double>* _price = nullptr;
    Engine::Ref<Pelm::UI::Multipliers::Multiplier> _multiplier;
    Pelm::ScopedConnection stockChanged_;
    Pelm::ScopedConnection priceChanged_;
    Pelm::ScopedConnection stepChanged_;
};

}  // namespace Game::UI
