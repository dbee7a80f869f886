/*
 * Puts the number in place before raising, so listeners run after the write.
 */
#include "framework/values/library/DoubleValue.h"

namespace PelmLibrary {

DoubleValue::DoubleValue(double value) : value_(value) {}

void DoubleValue::SetValue(double value) {
    value_ = value;
    valueChanged_.Raise(value_);
}

}  // namespace PelmLibrary
