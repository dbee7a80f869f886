// Binds a timer display at the scene start. The widgets beside a display read
// its timer when they are enabled, so a display already shown is hidden and
// shown again around the binding.
#pragma once

#include "engine/scene/GameObject.h"
#include "framework/time/ITimer.h"
#include "framework/ui/timers/TimerDisplay.h"

namespace Game::Purchasing::UI {

inline void BindTimer(Pelm::Timer::Display::TimerDisplay* display, Pelm::Time::Timer::ITimer& timer) {
    if (!display) return;
    Engine::GameObject* object = display->gameObject();
    const bool wasActive = object->activeSelf();
    if (wasActive) object->SetActive(false);
    display->Init(timer);
    if (wasActive) object->SetActive(true);
}

}  // namespace Game::Purchasing::UI
