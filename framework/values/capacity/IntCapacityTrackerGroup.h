// Sums of the values and of the maximums of its trackables (not owned).
// Every recompute raises.
#pragma once

#include <string>
#include <vector>

#include "framework/common/Event.h"
#include "framework/values/capacity/ICapacityTrackable.h"

namespace Pelm::Common::Capacity {

class IntCapacityTrackerGroup : public virtual ICapacityTrackable<int> {
public:
    IntCapacityTrackerGroup() = default;
    IntCapacityTrackerGroup(const IntCapacityTrackerGroup&) = delete;
    IntCapacityTrackerGroup& operator=(const IntCapacityTrackerGroup&) = delete;

    Pelm::Event<int>& ValueChanged() override { return valueChanged_; }
    Pelm::Event<int>& MaxValueChanged() override { return maxValueChanged_; }
    int Value() const override { return value_; }
    int MaxValue() const override { return maxValue_; }

    void AddTrackable(ICapacityTrackable<int>& trackable, bool isRecalculate);
    // A trackable that is not in the group changes nothing.
    void RemoveTrackable(ICapacityTrackable<int>& trackable, bool isRecalculate);
    // The maximum, then the value.
    void Recalculate();
    std::string ToString() const override;

private:
    struct Member {
        ICapacityTrackable<int>* trackable;
        Pelm::ScopedConnection value;
        Pelm::ScopedConnection maxValue;
    };

    void RecalculateValue();
    void RecalculateMaxValue();

    Pelm::EventSource<int> valueChanged_;
    Pelm::EventSource<int> maxValueChanged_;
    int value_ = 0;
    int maxValue_ = 0;
    std::vector<Member> trackables_;
};

}  // namespace Pelm::Common::Capacity
