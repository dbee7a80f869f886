// A self-contained wall-clock countdown component for offer widgets: unlike
// the model timers it checks the clock in its own frame callback.
#pragma once

#include "engine/scene/Component.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"
#include "framework/common/Event.h"

namespace PelmLibrary::Time::UI {

class TimerBehaviour : public Engine::Behaviour {
public:
    Pelm::Event<>& Started() { return started_; }
    // The name is the one the offer widgets listen to.
    Pelm::Event<>& Stoped() { return stoped_; }
    // Carries the time left.
    Pelm::Event<Engine::TimeSpan>& Tick() { return tick_; }

    bool IsActive() const { return isActive_; }
    Engine::DateTime StartTime() const { return startTime_; }
    Engine::DateTime EndTime() const { return endTime_; }

    // From now: for that many seconds, until endTime, or for timeSpan.
    void StartTimer(double seconds);
    void StartTimer(Engine::DateTime endTime);
    void StartTimer(Engine::DateTime startTime, Engine::DateTime endTime);
    void StartTimer(Engine::TimeSpan timeSpan);
    // Raises Stoped always; SilentStop raises nothing.
    void Stop();
    void SilentStop() { isActive_ = false; }

    void Update() override;

private:
    void Begin(Engine::DateTime startTime, Engine::DateTime endTime);

    Pelm::EventSource<> started_;
    Pelm::EventSource<> stoped_;
    Pelm::EventSource<Engine::TimeSpan> tick_;
    bool isActive_ = false;
    Engine::DateTime startTime_;
    Engine::DateTime endTime_;
};

}  // namespace PelmLibrary::Time::UI
