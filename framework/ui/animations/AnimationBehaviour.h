// The base of the scene's animations.
#pragma once

#include "engine/scene/Component.h"
#include "framework/ui/animations/IAnimation.h"

namespace Pelm::Animations {

class AnimationBehaviour : public Engine::Behaviour, public Common::IAnimation {
public:
    void StartAnimation() override = 0;
    void StopAnimation() override = 0;
};

}  // namespace Pelm::Animations
