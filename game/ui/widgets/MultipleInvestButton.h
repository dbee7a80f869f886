// The invest button of a goods requirement: as many units as the step, at
// most what is missing and what is in stock. MultiplierValue is that real
// count (0 when the requirement is full or the stock empty: the button is
// then switched off and cannot be pressed); the labels show at least 1.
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

class MultipleInvestButton : public Engine::Behaviour {
public:
    void Init(Pelm::UI::Multipliers::Multiplier& multiplier) { _multiplier = &multiplier; }
    // Moves the stock and invested subscriptions when the button is shown;
    // otherwise only stores (the next enable follows them).
    void SetInvest(Pelm::Common::Values::IValue<std::int64_t>& investItem,
                   Pelm::Common::Values::IValue<std::int64_t>& progress, std::int64_t target);

    Engine::UI::Button* Button() const { return _button.get(); }
    std::int64_t MultiplierValue() const { return _multiplierValue; }

    // Scene setup.
    void SetMultiplierDisplay(Pelm::Localizations::FormattedLocalizedTmp* label) { _multiplierDisplay = label; }
    void SetTotalInvest(Engine::UI::Text* label) { _totalInvest = label; }
    void SetButton(Engine::UI::Button* button) { _button = button; }
    void SetSwitch(Pelm::Switches::Common::Switch* state) { _switch = state; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void SubscribeValues();
    void Refresh();

    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _multiplierDisplay;
    Engine::Ref<Engine::UI::Text> _totalInvest;
    Engine::Ref<Engine::UI::Button> _button;
    Engine::Ref<Pelm::Switches::Common::Switch> _switch;
    std::int64_t _multiplierValue = 0;
    Engine::Ref<Pelm::UI::Multipliers::Multiplier> _multiplier;
    Pelm::Common::Values::IValue<std::int64_t>* _investItem = nullptr;
    Pelm::Common::Values::IValue<std::int64_t>* _progress = nullptr;
    std::int64_t _target = 0;
    Pelm::ScopedConnection stepChanged_;
    Pelm::ScopedConnection stockChanged_;
    Pelm::ScopedConnection progressChanged_;
};

}  // namespace Game::UI
