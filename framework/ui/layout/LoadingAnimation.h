// A spinning loading icon: every _tickTime seconds the panel turns 30 degrees clockwise.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace Pelm::UI {

class LoadingAnimation : public Engine::Behaviour {
public:
    void SetAnimationPanel(Engine::Transform* panel) { _animationPanel = panel; }
    void SetTickTime(float seconds) { _tickTime = seconds; }
    int TickCount() const { return ticks_; }

    void OnEnable() override;
    void Update() override;

private:
    Engine::Ref<Engine::Transform> _animationPanel;
    float _tickTime = 0;
    float _currentTime = 0;
    int ticks_ = 0;
};

}  // namespace Pelm::UI
