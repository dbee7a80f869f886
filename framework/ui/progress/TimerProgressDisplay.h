// Drives a bar from a timer component: the bar shows the part of the whole
// duration that has passed (a reversed bar drains from full to empty).
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/time/TimeSpan.h"
#include "framework/common/Event.h"
#include "framework/time/TimerBehaviour.h"
#include "framework/ui/progress/ProgressBar.h"

namespace Pelm::UI {

class TimerProgressDisplay : public Engine::Behaviour {
public:
    void SetTimer(PelmLibrary::Time::UI::TimerBehaviour* timer) { _timer = timer; }
    void SetFill(ProgressBar* fill) { _fill = fill; }
    double TotalSeconds() const { return _totalSeconds; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnStarted();
    void OnTick(double leftSeconds);
    void OnStopped();

    Engine::Ref<PelmLibrary::Time::UI::TimerBehaviour> _timer;
    Engine::Ref<ProgressBar> _fill;
    double _totalSeconds = 0;
    Pelm::ScopedConnection started_;
    Pelm::ScopedConnection tick_;
    Pelm::ScopedConnection stoped_;
};

}  // namespace Pelm::UI
