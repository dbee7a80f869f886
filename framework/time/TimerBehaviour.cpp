/*
 * Counts down to an end date on the local clock. The StartTimer overloads reduce their arguments
 * to a start and an end for Begin, and Update then raises Tick with the time left each frame until
 * the end has passed.
 */
#include "framework/time/TimerBehaviour.h"

#include "engine/time/Clock.h"

namespace PelmLibrary::Time::UI {

// Calling this on a running countdown replaces its dates and raises Started again, with no Stoped
// in between.
void TimerBehaviour::Begin(Engine::DateTime startTime, Engine::DateTime endTime) {
    startTime_ = startTime;
    endTime_ = endTime;
    isActive_ = true;
    started_.Raise();
}

void TimerBehaviour::StartTimer(double seconds) {
    const Engine::DateTime now = Engine::Clock::Now();
    Begin(now, now.AddSeconds(seconds));
}

void TimerBehaviour::StartTimer(Engine::DateTime endTime) { Begin(Engine::Clock::Now(), endTime); }

void TimerBehaviour::StartTimer(Engine::DateTime startTime, Engine::DateTime endTime) { Begin(startTime, endTime); }

void TimerBehaviour::StartTimer(Engine::TimeSpan timeSpan) {
    const Engine::DateTime now = Engine::Clock::Now();
    Begin(now, now + timeSpan);
}

void TimerBehaviour::Stop() {
    isActive_ = false;
    stoped_.Raise();
}

void TimerBehaviour::Update() {
    if (!isActive_) return;
    const Engine::DateTime now = Engine::Clock::Now();
    // Strictly later: the widget still shows zero for the instant of the end itself.
    if (now > endTime_) {
        // Cleared before the event, so a handler that starts the timer again keeps it running.
        isActive_ = false;
        stoped_.Raise();
    } else {
        tick_.Raise(endTime_ - now);
    }
}

}  // namespace PelmLibrary::Time::UI
