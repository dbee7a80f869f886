// Shows a flag as the x of the UI rectangle's lower-left offset.
#pragma once

#include "framework/common/TransformExtension.h"
#include "framework/ui/switches/toggles/RectToggle.h"

namespace Pelm::Switches::Toggles {

class RectLeftToggle : public RectToggle {
public:
    RectLeftToggle() : RectToggle(0, 0) {}
    void SetOnLeftOffset(float value) { SetOn(value); }
    void SetOffLeftOffset(float value) { SetOff(value); }

protected:
    void Apply(Engine::RectTransform& rect, float value) override { RectTransformExtensions::SetLeft(rect, value); }
};

}  // namespace Pelm::Switches::Toggles
