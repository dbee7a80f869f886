// The one tick source every timer rides on: frame time is accumulated and a
// tick fires once it reaches the interval (0.05 s unless the scene sets
// another). It keeps itself across scene loads, because every timer holds on to
// the ticker it found when it was built.
#pragma once

#include "framework/common/Event.h"
#include "framework/common/SingletonBehaviour.h"

namespace PelmLibrary::Tools {

class TimerTicker : public Pelm::Common::SingletonBehaviour<TimerTicker> {
public:
    static constexpr float DefaultInterval = 0.05f;

    Pelm::Event<>& Tick() { return tick_; }
    // Carries the time accumulated since the previous tick (the interval or a little more).
    Pelm::Event<float>& TimeTick() { return timeTick_; }

    // An immediate tick: after a resume, wall-clock timers look at the clock at once.
    void OnTick() { tick_.Raise(); }
    void OnTimeTick(float time) { timeTick_.Raise(time); }

    float Interval() const { return _interval; }
    void SetInterval(float interval) { _interval = interval; }
    float Accumulated() const { return accumulated_; }

    void Update() override;

protected:
    void OnAwake() override;

private:
    float _interval = DefaultInterval;
    float accumulated_ = 0;
    Pelm::EventSource<> tick_;
    Pelm::EventSource<float> timeTick_;
};

}  // namespace PelmLibrary::Tools
