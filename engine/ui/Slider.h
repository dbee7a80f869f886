// A value between a minimum and a maximum, shown by a fill rectangle whose
// right anchor follows the value.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"

namespace Engine {
class RectTransform;
}

namespace Engine::UI {

class Slider : public Selectable {
public:
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void SetMinValue(float v);
    void SetMaxValue(float v);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool v);

    float value() const { return value_; }
    // Kept within [min, max] (rounded when whole numbers); raises onValueChanged on a change.
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    // The value as a fraction of the range.
    float normalizedValue() const;
    void SetNormalizedValue(float f);

    Event<float>& onValueChanged() { return onValueChanged_; }

    RectTransform* fillRect() const { return fillRect_.get(); }
    void SetFillRect(RectTransform* rect);

private:
    void Set(float v, bool notify);
    void UpdateFill();

    float min_ = 0;
    float max_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
    Ref<RectTransform> fillRect_;
    EventSource<float> onValueChanged_;
};

}  // namespace Engine::UI
