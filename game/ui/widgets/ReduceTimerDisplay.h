// The time-cut text of the reduce-time buttons: "-" and the two largest units
// of the time left, on up to three labels.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "framework/common/Event.h"
#include "framework/time/ITimer.h"

namespace Game::UI {

class ReduceTimerDisplay : public Engine::Behaviour {
public:
    // Only stores: the display follows the timer at its next enable.
    void Init(Pelm::Time::Timer::ITimer& timer) { _timer = &timer; }

    // Scene setup.
    void SetTimerOne(Engine::UI::Text* text) { _timerOne = text; }
    void SetTimerTwo(Engine::UI::Text* text) { _timerTwo = text; }
    void SetTimerThree(Engine::UI::Text* text) { _timerThree = text; }

    void OnEnable() override;
    void OnDisable() override { tick_.Disconnect(); }

private:
    void Render(double seconds);

    Engine::Ref<Engine::UI::Text> _timerOne;
    Engine::Ref<Engine::UI::Text> _timerTwo;
    Engine::Ref<Engine::UI::Text> _timerThree;
    Pelm::Time::Timer::ITimer* _timer = nullptr;
    Pelm::ScopedConnection tick_;
};

}  // namespace Game::UI
