// Shows an end text once the bound timer is not running: at enable and on
// every stop.
#pragma once

#include <string>
#include <utility>

#include "engine/core/Object.h"
#include "framework/common/Event.h"
#include "framework/localization/LocalizedTmp.h"
#include "framework/ui/timers/TimerDisplay.h"

namespace Pelm::Time::Timer::UI {

// On enable it copies the timer pointer out of the referenced display, checks it once and then
// listens for stops until disabled. The text is set through a localization key, and nothing here
// clears it when the timer runs again.
class TimerTextDisplay : public Engine::Behaviour {
public:
    void SetTimerDisplay(Pelm::Timer::Display::TimerDisplay* display) { _timerDisplay = display; }
    void SetLocalizationTimerRenderer(Pelm::Localizations::LocalizedTmp* renderer) { _localizationTimerRenderer = renderer; }
    void SetKeyLocEndValue(std::string key) { _keyLocEndValue = std::move(key); }

    void OnEnable() override;
    void OnDisable() override { stopped_.Disconnect(); }

private:
    // Needs a non-null timer_, which OnEnable ensures before calling or subscribing it.
    void CheckEnd();

    Engine::Ref<Pelm::Timer::Display::TimerDisplay> _timerDisplay;
    Engine::Ref<Pelm::Localizations::LocalizedTmp> _localizationTimerRenderer;
    std::string _keyLocEndValue;
    // Not owned, and read afresh from the display on each enable.
    ITimer* timer_ = nullptr;
    Pelm::ScopedConnection stopped_;
};

}  // namespace Pelm::Time::Timer::UI
