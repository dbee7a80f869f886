// A pulse that repeats until stopped: up to _targetScale.x in _time, down to
// _targetScale.y in twice _time, back to 1 in _time. Stopping leaves the
// scale at exactly 1.
#pragma once

#include "engine/core/Math.h"
#include "framework/ui/animations/AnimationBehaviour.h"

namespace Pelm::Animations {

class ScaleAnimation : public AnimationBehaviour {
public:
    void SetTime(float seconds) { _time = seconds; }
    void SetTargetScale(Engine::Vector2 scale) { _targetScale = scale; }

    void StartAnimation() override;
    void StopAnimation() override;

private:
    void Grow();
    void Shrink();
    void Settle();

    float _time = 0.25f;
    Engine::Vector2 _targetScale{1.025f, 0.975f};
};

}  // namespace Pelm::Animations
