// Shows a flag as the UI rectangle's width, resized around its pivot.
#pragma once

#include "framework/common/TransformExtension.h"
#include "framework/ui/switches/toggles/RectToggle.h"

namespace Pelm::Switches::Toggles {

class WidthToggle : public RectToggle {
public:
    WidthToggle() : RectToggle(0, 0) {}
    void SetOnWidth(float value) { SetOn(value); }
    void SetOffWidth(float value) { SetOff(value); }

protected:
    void Apply(Engine::RectTransform& rect, float value) override { RectTransformExtensions::SetWidth(rect, value); }
};

}  // namespace Pelm::Switches::Toggles
