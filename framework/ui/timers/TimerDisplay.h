// Holds the timer a window binds; the sibling widgets read it from here.
#pragma once

#include "engine/scene/Component.h"
#include "framework/time/ITimer.h"

namespace Pelm::Timer::Display {

class TimerDisplay : public Engine::Behaviour {
public:
    void Init(Pelm::Time::Timer::ITimer& timer) { timer_ = &timer; }
    Pelm::Time::Timer::ITimer* Timer() const { return timer_; }

private:
    Pelm::Time::Timer::ITimer* timer_ = nullptr;
};

}  // namespace Pelm::Timer::Display
