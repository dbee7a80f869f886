/*
 * Keeps a value inside a range and mirrors it into the fill rectangle's right anchor. Changes to
 * the value, the limits or the rounding all pass through Set.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"

namespace Engine::UI {

void Slider::SetMinValue(float v) {
    min_ = std::isnan(v) ? 0 : v;
    Set(value_, true);
}

void Slider::SetMaxValue(float v) {
    max_ = std::isnan(v) ? 0 : v;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool v) {
    wholeNumbers_ = v;
    Set(value_, true);
}

void Slider::Set(float v, bool notify) {
    if (std::isnan(v)) v = min_;
    // Sorted because std::clamp is undefined when its low bound exceeds the high one.
    const float lo = std::min(min_, max_), hi = std::max(min_, max_);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers_) v = std::round(v);
    if (v == value_) {
        // The limits may have moved under an unchanged value: 1 fills 0 to 1 fully, but only half
        // of 0 to 2.
        UpdateFill();
        return;
    }
    value_ = v;
    UpdateFill();
    if (notify) onValueChanged_.Raise(value_);
}

float Slider::normalizedValue() const {
    if (max_ == min_) return 0;
    return (value_ - min_) / (max_ - min_);
}

void Slider::SetNormalizedValue(float f) {
    if (std::isnan(f)) f = 0;
    SetValue(min_ + (max_ - min_) * std::clamp(f, 0.0f, 1.0f));
}

void Slider::SetFillRect(RectTransform* rect) {
    fillRect_ = rect;
    UpdateFill();
}

void Slider::UpdateFill() {
    RectTransform* fill = fillRect_.get();
    if (!fill) return;
    fill->SetAnchorMin({0, fill->anchorMin().y});
    fill->SetAnchorMax({normalizedValue(), fill->anchorMax().y});
}

}  // namespace Engine::UI
