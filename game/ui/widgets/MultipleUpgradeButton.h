// The upgrade button of several levels at once: the step selector says how
// many, the balance and the levels left cap it. It only shows and switches
// itself; the owner binds the click and spends MultiplePrice's price.
#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/common/Event.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "framework/ui/switches/State.h"
#include "framework/values/IUpgradable.h"
#include "framework/values/currencies/ICurrency.h"
#include "framework/values/increments/IIncrement.h"
#include "game/ui/widgets/MultiplePrice.h"
#include "game/ui/widgets/Multiplier.h"

namespace Game::UI {

class MultipleUpgradeButton : public Engine::Behaviour {
public:
    void Init(IUpgradable& upgradable, IIncrement<double>& increment, ICurrency<double>& currency,
              Pelm::UI::Multipliers::Multiplier& multiplier);

    Engine::UI::Button* Button() const { return _button.get(); }
    // Null until Init.
    Game::MultiplePrice* MultiplePrice() const { return multiplePrice_.get(); }

    // Scene setup.
    void SetUpgradeCount(Pelm::Localizations::FormattedLocalizedTmp* label) { _upgradeCount = label; }
    void SetPriceTmp(Engine::UI::Text* label) { _price = label; }
    void SetButton(Engine::UI::Button* button) { _button = button; }
    void SetSwitch(Pelm::Switches::Common::Switch* state) { _switch = state; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnIncrementChanged();
    void OnCurrencyOrStepChanged();
    void Render();

    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _upgradeCount;
    Engine::Ref<Engine::UI::Text> _price;
    Engine::Ref<Engine::UI::Button> _button;
    Engine::Ref<Pelm::Switches::Common::Switch> _switch;
    std::unique_ptr<Game::MultiplePrice> multiplePrice_;
    IUpgradable* _upgradable = nullptr;
    IIncrement<double>* _increment = nullptr;
    ICurrency<double>* _currency = nullptr;
    Engine::Ref<Pelm::UI::Multipliers::Multiplier> _multiplier;
    bool renderDue_ = false;
    Pelm::ScopedConnection maxChanged_;
    Pelm::ScopedConnection incrementChanged_;
    Pelm::ScopedConnection stepChanged_;
    Pelm::ScopedConnection currencyChanged_;
};

}  // namespace Game::UI
