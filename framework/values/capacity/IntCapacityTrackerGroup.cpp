/*
 * Caches two totals over its members and re-sums the matching one from scratch when a member
 * reports a change. Value and MaxValue return the cached totals, so after an add or remove with
 * isRecalculate false they stay as they were until the next recompute.
 */
#include "framework/values/capacity/IntCapacityTrackerGroup.h"

#include <algorithm>

#include "engine/core/Numbers.h"

namespace Pelm::Common::Capacity {

void IntCapacityTrackerGroup::AddTrackable(ICapacityTrackable<int>& trackable, bool isRecalculate) {
    // The subscriptions sit in the same Member as the pointer, so erasing the entry drops them
    // together. A trackable added twice is counted twice.
    trackables_.push_back(Member{&trackable, trackable.ValueChanged().Subscribe([this](int) { RecalculateValue(); }),
                                 trackable.MaxValueChanged().Subscribe([this](int) { RecalculateMaxValue(); })});
    if (isRecalculate) Recalculate();
}

void IntCapacityTrackerGroup::RemoveTrackable(ICapacityTrackable<int>& trackable, bool isRecalculate) {
    // Matches by address and stops at the first hit, so a trackable added twice stays in once.
    const auto it = std::find_if(trackables_.begin(), trackables_.end(),
                                 [&](const Member& m) { return m.trackable == &trackable; });
    if (it == trackables_.end()) return;
    trackables_.erase(it);
    if (isRecalculate) Recalculate();
}

void IntCapacityTrackerGroup::Recalculate() {
    RecalculateMaxValue();
    RecalculateValue();
}

void IntCapacityTrackerGroup::RecalculateValue() {
    int sum = 0;
    for (const Member& m : trackables_) sum = Engine::SaturatingAdd(sum, m.trackable->Value());
    value_ = sum;
    valueChanged_.Raise(value_);
}

void IntCapacityTrackerGroup::RecalculateMaxValue() {
    int sum = 0;
    for (const Member& m : trackables_) sum = Engine::SaturatingAdd(sum, m.trackable->MaxValue());
    maxValue_ = sum;
    maxValueChanged_.Raise(maxValue_);
}

std::string IntCapacityTrackerGroup::ToString() const {
    return std::to_string(value_) + "/" + std::to_string(maxValue_);
}

}  // namespace Pelm::Common::Capacity
