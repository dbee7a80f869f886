/*
 * Keeps a running amount with its target and reports progress by events, storing the new amount
 * before Changed or Completed is raised.
 */
#include "framework/values/LongProgressValue.h"

#include <algorithm>

#include "engine/core/Numbers.h"

namespace Game {

LongProgressValue::LongProgressValue(std::int64_t current, std::int64_t target) : target_(target), current_(current) {}

void LongProgressValue::Add(std::int64_t value) {
    added_.Raise(value);
    // With 8 of 10, adding 5 announces 5 as added but stores 10.
    current_.Set(std::min(Engine::SaturatingAdd(current_.Value(), value), target_.Value()));
    changed_.Raise(current_.Value(), target_.Value());
    // Equality is tested on each call, so adding 0 at the target raises Completed again.
    if (current_.Value() == target_.Value()) completed_.Raise();
}

void LongProgressValue::SetTarget(std::int64_t target, bool isReset) {
    target_.Set(target);
    if (isReset) current_.Set(0);
    changed_.Raise(current_.Value(), target_.Value());
}

void LongProgressValue::SetCurrent(std::int64_t current) { current_.Set(current); }

}  // namespace Game
