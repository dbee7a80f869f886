/*
 * Stores a 64-bit amount and raises its events only after the write, so listeners that read it
 * back see the new value.
 */
#include "framework/values/LongValue.h"

#include "engine/core/Numbers.h"

namespace Game {

LongValue::LongValue(std::int64_t value) : value_(value) {}

void LongValue::Set(std::int64_t value) {
    value_ = value;
    valueChanged_.Raise(value_);
}

void LongValue::Add(std::int64_t amount) {
    value_ = Engine::SaturatingAdd(value_, amount);
    valueChanged_.Raise(value_);
    added_.Raise(amount);
}

}  // namespace Game
