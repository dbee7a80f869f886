/*
 * Forwards the change events of two outside values, discarding the int they carry and passing the
 * value object itself, and reads both live for the text.
 */
#include "framework/values/capacity/IntValueCapacityTracker.h"

namespace Pelm::Common::Capacity {

IntValueCapacityTracker::IntValueCapacityTracker(Tracked& value, Tracked& maxValue)
    : value_(value), maxValue_(maxValue) {
    valueConnection_ = value_.ValueChanged().Subscribe([this](int) { valueChanged_.Raise(value_); });
    maxValueConnection_ = maxValue_.ValueChanged().Subscribe([this](int) { maxValueChanged_.Raise(maxValue_); });
}

std::string IntValueCapacityTracker::ToString() const {
    return std::to_string(value_.Value()) + "/" + std::to_string(maxValue_.Value());
}

}  // namespace Pelm::Common::Capacity
