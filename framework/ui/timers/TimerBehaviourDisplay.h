// Draws the time left of a timer component on a plain label, every frame it ticks.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "framework/common/Event.h"
#include "framework/time/TimeFormat.h"
#include "framework/time/TimerBehaviour.h"

namespace Pelm::Time::Timer::TimerBehaviour {

class TimerBehaviourDisplay : public Engine::Behaviour {
public:
    void SetTimer(PelmLibrary::Time::UI::TimerBehaviour* timer) { _timer = timer; }
    void SetTimerRenderer(Engine::UI::Text* renderer) { _timerRenderer = renderer; }
    void SetTimeFormatType(TimeFormat format) { _timeFormatType = format; }

    void OnEnable() override;
    void OnDisable() override { tick_.Disconnect(); }

private:
    Engine::Ref<PelmLibrary::Time::UI::TimerBehaviour> _timer;
    Engine::Ref<Engine::UI::Text> _timerRenderer;
    TimeFormat _timeFormatType = TimeFormat::OnlyMinutes;
    Pelm::ScopedConnection tick_;
};

}  // namespace Pelm::Time::Timer::TimerBehaviour
