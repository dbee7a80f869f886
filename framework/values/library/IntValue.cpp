/*
 * Both Set and Add end in SetValue, which stores before it raises, so a listener reading Value()
 * gets the new number.
 */
#include "framework/values/library/IntValue.h"

#include "engine/core/Numbers.h"

namespace PelmLibrary {

IntValue::IntValue(int value) : value_(value) {}

void IntValue::SetValue(int value) {
    value_ = value;
    valueChanged_.Raise(value_);
}

void IntValue::Set(int value) {
    if (value == value_) return;
    SetValue(value);
}

void IntValue::Add(int delta) { SetValue(Engine::SaturatingAdd(value_, delta)); }

}  // namespace PelmLibrary
