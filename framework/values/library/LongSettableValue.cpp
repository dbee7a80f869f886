/*
 * Stores before raising, so a listener that reads Value() gets the new number.
 */
#include "framework/values/library/LongSettableValue.h"

namespace PelmLibrary {

LongSettableValue::LongSettableValue(std::int64_t value) : value_(value) {}

void LongSettableValue::SetValue(std::int64_t value) {
    value_ = value;
    valueChanged_.Raise(value_);
}

}  // namespace PelmLibrary
