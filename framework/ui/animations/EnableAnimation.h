// Runs an animation while this component is enabled.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "framework/ui/animations/AnimationBehaviour.h"

namespace Pelm::Animations {

// Passes enabling and disabling on to the linked animation as start and stop, and does nothing
// while none is set. SetAnimation starts nothing itself, so an animation assigned to an enabled
// component waits for the next OnEnable.
class EnableAnimation : public Engine::Behaviour {
public:
    void SetAnimation(AnimationBehaviour* animation) { _animation = animation; }

    void OnEnable() override {
        if (_animation) _animation->StartAnimation();
    }
    void OnDisable() override {
        if (_animation) _animation->StopAnimation();
    }

private:
    Engine::Ref<AnimationBehaviour> _animation;
};

}  // namespace Pelm::Animations
