// Shows a flag as the UI rectangle's height, resized around its pivot.
#pragma once

#include "framework/common/TransformExtension.h"
#include "framework/ui/switches/toggles/RectToggle.h"

namespace Pelm::Switches::Toggles {

class HeightToggle : public RectToggle {
public:
    HeightToggle() : RectToggle(0, 0) {}
    void SetOnHeight(float value) { SetOn(value); }
    void SetOffHeight(float value) { SetOff(value); }

protected:
    void Apply(Engine::RectTransform& rect, float value) override { RectTransformExtensions::SetHeight(rect, value); }
};

}  // namespace Pelm::Switches::Toggles
