/*
 * Stores the number before raising the event, so listeners read the new one.
 */
#include "framework/values/DoubleValue.h"

namespace Game {

DoubleValue::DoubleValue(double value) : value_(value) {}

void DoubleValue::SetValue(double value) {
    value_ = value;
    valueChanged_.Raise(value_);
}

}  // namespace Game
