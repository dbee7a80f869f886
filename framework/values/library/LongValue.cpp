/*
 * Set drops an equal value before handing over to SetValue, which stores first and then raises.
 */
#include "framework/values/library/LongValue.h"

namespace PelmLibrary {

LongValue::LongValue(int value) : value_(value) {}

void LongValue::SetValue(std::int64_t value) {
    value_ = value;
    valueChanged_.Raise(value_);
}

void LongValue::Set(std::int64_t value) {
    if (value == value_) return;
    SetValue(value);
}

}  // namespace PelmLibrary
