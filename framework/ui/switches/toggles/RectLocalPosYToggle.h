// Shows a flag as the UI rectangle's local y.
#pragma once

#include "framework/common/TransformExtension.h"
#include "framework/ui/switches/toggles/RectToggle.h"

namespace Pelm::Switches::Toggles {

class RectLocalPosYToggle : public RectToggle {
public:
    RectLocalPosYToggle() : RectToggle(0, 0) {}
    void SetOnPosY(float value) { SetOn(value); }
    void SetOffPosY(float value) { SetOff(value); }

protected:
    void Apply(Engine::RectTransform& rect, float value) override { Pelm::Extension::SetLocalY(rect, value); }
};

}  // namespace Pelm::Switches::Toggles
