/*
 * Holds an int whose Set drops repeats of the stored value before handing on to SetValue, which
 * stores and raises.
 */
#include "framework/values/PrimitiveValue.h"

namespace Game {

PrimitiveValue::PrimitiveValue(int value) : value_(value) {}

void PrimitiveValue::SetValue(int value) {
    value_ = value;
    valueChanged_.Raise(value_);
}

void PrimitiveValue::Set(int value) {
    if (value == value_) return;
    SetValue(value);
}

}  // namespace Game
