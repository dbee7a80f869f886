#include "framework/ui/layout/LoadingAnimation.h"

#include <cmath>

#include "engine/core/Time.h"

namespace Pelm::UI {

void LoadingAnimation::OnEnable() {
    if (auto* panel = _animationPanel.get()) panel->SetLocalEulerAngles({0, 0, 0});
}

void LoadingAnimation::Update() {
    _currentTime += Engine::Time::deltaTime();
    if (_currentTime < _tickTime) return;
    _currentTime = 0;  // the remainder is dropped
    ++ticks_;
    if (auto* panel = _animationPanel.get()) {
        Engine::Vector3 e = panel->localEulerAngles();
        e.z = std::fmod(e.z - 30 + 360, 360.0f);  // clockwise, about the axis facing the viewer
        panel->SetLocalEulerAngles(e);
    }
}

}  // namespace Pelm::UI
