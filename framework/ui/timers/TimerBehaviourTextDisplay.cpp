/*
 * While enabled, each stop event checks the timer again and writes the end key only when it is no
 * longer active.
 */
#include "framework/ui/timers/TimerBehaviourTextDisplay.h"

namespace PelmLibrary::Time::UI {

void TimerBehaviourTextDisplay::OnEnable() {
    if (!_timer) return;
    stoped_ = _timer->Stoped().Subscribe([this] {
        auto* timer = _timer.get();
        if (!timer || timer->IsActive()) return;
        if (auto* r = _localizationTimerRenderer.get()) r->SetValue(_keyLocEndValue);
    });
}

}  // namespace PelmLibrary::Time::UI
