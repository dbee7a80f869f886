/*
 * Keeps a value and its maximum as two independent ints: nothing here clamps one to the other, and
 * each add goes through its setter so the same events follow.
 */
#include "framework/values/capacity/IntCapacityTracker.h"

#include "engine/core/Numbers.h"

namespace Pelm::Common::Capacity {

IntCapacityTracker::IntCapacityTracker(int value, int maxValue) : value_(value), maxValue_(maxValue) {}

void IntCapacityTracker::SetValue(int value) {
    value_ = value;
    valueChanged_.Raise(value_);
    changed_.Raise({value_, maxValue_});
}

void IntCapacityTracker::SetMaxValue(int value) {
    maxValue_ = value;
    maxValueChanged_.Raise(maxValue_);
    changed_.Raise({value_, maxValue_});
}

// At 5/10, adding 8 stores 13, which IsFull counts as full and ToString shows as 13/10.
void IntCapacityTracker::AddValue(int amount) { SetValue(Engine::SaturatingAdd(value_, amount)); }

void IntCapacityTracker::AddMaxValue(int amount) { SetMaxValue(Engine::SaturatingAdd(maxValue_, amount)); }

std::string IntCapacityTracker::ToString() const { return std::to_string(value_) + "/" + std::to_string(maxValue_); }

}  // namespace Pelm::Common::Capacity
