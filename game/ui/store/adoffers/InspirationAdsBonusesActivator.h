// Binds the HUD's inspiration-offer timer display to the offer's wait at the
// scene start; the scene shows the offer's button while that wait is idle.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "framework/init/Initiation.h"
#include "framework/ui/timers/TimerDisplay.h"

namespace Game::Purchasing::UI::Windows::InspirationAdsBonuses {

class InspirationAdsBonusesActivator : public Engine::Behaviour, public Pelm::Initialization::IInitiation {
public:
    void Init() override;

    // Scene setup.
    void SetTimerDisplay(Pelm::Timer::Display::TimerDisplay* display) { _timerDisplay = display; }

private:
    Engine::Ref<Pelm::Timer::Display::TimerDisplay> _timerDisplay;
};

}  // namespace Game::Purchasing::UI::Windows::InspirationAdsBonuses
