#include "framework/time/TimerTicker.h"

#include "engine/core/Time.h"

namespace PelmLibrary::Tools {

void TimerTicker::OnAwake() { Engine::Object::DontDestroyOnLoad(gameObject()); }

void TimerTicker::Update() {
    accumulated_ += Engine::Time::deltaTime();
    if (accumulated_ < _interval) return;
    // The excess over the interval is not carried over; it travels in TimeTick instead.
    const float elapsed = accumulated_;
    tick_.Raise();
    timeTick_.Raise(elapsed);
    accumulated_ = 0;
}

}  // namespace PelmLibrary::Tools
