/*
 * Raises the current value's own event first, then Changed, then Completed.
 */
#include "framework/values/DoubleProgressValue.h"

#include <algorithm>

namespace Game {

DoubleProgressValue::DoubleProgressValue(double current, double target) : target_(target), current_(current) {}

void DoubleProgressValue::Add(double value) {
    // Capped from above only: at 8 of 10, adding 5 gives 10, while a negative amount can go below
    // 0.
    current_.SetValue(std::min(current_.Value() + value, target_.Value()));
    changed_.Raise(current_.Value(), target_.Value());
    if (current_.Value() == target_.Value()) completed_.Raise();
}

void DoubleProgressValue::SetTarget(double target, bool isReset) {
    target_.SetValue(target);
    if (isReset) current_.SetValue(0);
    changed_.Raise(current_.Value(), target_.Value());
}

void DoubleProgressValue::SetCurrent(double current) {
    current_.SetValue(current);
    // Adding nothing applies the cap and the completion test.
    Add(0);
}

}  // namespace Game
