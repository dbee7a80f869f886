// Shows a flag as the UI rectangle's top inset.
#pragma once

#include "framework/common/TransformExtension.h"
#include "framework/ui/switches/toggles/RectToggle.h"

namespace Pelm::Switches::Toggles {

class RectTopToggle : public RectToggle {
public:
    RectTopToggle() : RectToggle(0, 0) {}
    void SetOnTop(float value) { SetOn(value); }
    void SetOffTop(float value) { SetOff(value); }

protected:
    void Apply(Engine::RectTransform& rect, float value) override { RectTransformExtensions::SetTop(rect, value); }
};

}  // namespace Pelm::Switches::Toggles
