// Slides a UI rectangle between two local x positions as a flag changes; a
// change in the middle of a slide starts the new slide from where it stands.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Transform.h"
#include "framework/ui/switches/PelmToggle.h"

namespace Pelm::Switches::Animations {

class RectPosXMoveToggle : public Common::AnimationToggle {
public:
    void SetTarget(Engine::RectTransform* target) { _target = target; }
    void SetInPosition(float x) { _inPosition = x; }
    void SetOffPosition(float x) { _offPosition = x; }
    void SetTimeAction(float seconds) { _timeAction = seconds; }

    // Jumps to the position without a slide.
    void Set(bool isOn);

protected:
    void OnStart() override;
    void Change(bool isOn) override;

private:
    Engine::Ref<Engine::RectTransform> _target;
    float _inPosition = 0;
    float _offPosition = 0;
    float _timeAction = 0.1f;
};

}  // namespace Pelm::Switches::Animations
