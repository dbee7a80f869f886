// The HUD calendar button's countdown: binds its timer display to the free
// calendar's cooldown at the scene start.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "framework/init/Initiation.h"
#include "framework/ui/timers/TimerDisplay.h"

namespace Game::Purchasing::UI {

class FreeCalendarChecker : public Engine::Behaviour, public Pelm::Initialization::IInitiation {
public:
    void Init() override;

    // Scene setup.
    void SetTimerDisplay(Pelm::Timer::Display::TimerDisplay* display) { _timerDisplay = display; }

private:
    Engine::Ref<Pelm::Timer::Display::TimerDisplay> _timerDisplay;
};

}  // namespace Game::Purchasing::UI
