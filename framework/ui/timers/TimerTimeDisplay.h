// Draws the time left of the bound timer on every tick (nothing until the
// first tick after it is enabled).
#pragma once

#include "engine/core/Object.h"
#include "framework/common/Event.h"
#include "framework/localization/Localized.h"
#include "framework/time/TimeFormat.h"
#include "framework/ui/timers/TimerDisplay.h"

namespace Pelm::Time::Timer::UI {

class TimerTimeDisplay : public Engine::Behaviour {
public:
    void SetTimerDisplay(Pelm::Timer::Display::TimerDisplay* display) { _timerDisplay = display; }
    void SetTimerRenderer(Pelm::Localizations::Localized* renderer) { _timerRenderer = renderer; }
    void SetTimeFormatType(TimeFormat format) { _timeFormatType = format; }

    void OnEnable() override;
    void OnDisable() override { tick_.Disconnect(); }

private:
    Engine::Ref<Pelm::Timer::Display::TimerDisplay> _timerDisplay;
    Engine::Ref<Pelm::Localizations::Localized> _timerRenderer;
    TimeFormat _timeFormatType = TimeFormat::OnlyMinutes;
    ITimer* timer_ = nullptr;
    Pelm::ScopedConnection tick_;
};

}  // namespace Pelm::Time::Timer::UI
