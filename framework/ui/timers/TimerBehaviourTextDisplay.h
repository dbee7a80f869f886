// Shows an end text when a timer component stops and is not running; unlike
// the model-timer twin it does not look at enable.
#pragma once

#include <string>
#include <utility>

#include "engine/core/Object.h"
#include "framework/common/Event.h"
#include "framework/localization/LocalizedTmp.h"
#include "framework/time/TimerBehaviour.h"

namespace PelmLibrary::Time::UI {

class TimerBehaviourTextDisplay : public Engine::Behaviour {
public:
    void SetTimer(TimerBehaviour* timer) { _timer = timer; }
    void SetLocalizationTimerRenderer(Pelm::Localizations::LocalizedTmp* renderer) { _localizationTimerRenderer = renderer; }
    void SetKeyLocEndValue(std::string key) { _keyLocEndValue = std::move(key); }

    void OnEnable() override;
    void OnDisable() override { stoped_.Disconnect(); }

private:
    Engine::Ref<TimerBehaviour> _timer;
    Engine::Ref<Pelm::Localizations::LocalizedTmp> _localizationTimerRenderer;
    std::string _keyLocEndValue;
    Pelm::ScopedConnection stoped_;
};

}  // namespace PelmLibrary::Time::UI
