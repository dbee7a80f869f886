// An int against a maximum. Both setters raise their own event and then
// Changed, on every call.
#pragma once

#include <string>
#include <utility>

#include "framework/common/Event.h"
#include "framework/values/capacity/ICapacityTrackable.h"

namespace Pelm::Common::Capacity {

class IntCapacityTracker : public virtual ICapacityTrackable<int> {
public:
    IntCapacityTracker(int value, int maxValue);
    IntCapacityTracker(const IntCapacityTracker&) = delete;
    IntCapacityTracker& operator=(const IntCapacityTracker&) = delete;

    // Carries (value, maximum).
    Pelm::Event<std::pair<int, int>>& Changed() { return changed_; }
    Pelm::Event<int>& ValueChanged() override { return valueChanged_; }
    Pelm::Event<int>& MaxValueChanged() override { return maxValueChanged_; }
    int Value() const override { return value_; }
    int MaxValue() const override { return maxValue_; }

    // Also the Value and MaxValue setters.
    void SetValue(int value);
    void SetMaxValue(int value);
    // Saturate at the int range.
    void AddValue(int amount);
    void AddMaxValue(int amount);
    bool IsFull() const { return value_ >= maxValue_; }
    std::pair<int, int> GetValues() const { return {value_, maxValue_}; }
    std::string ToString() const override;

private:
    Pelm::EventSource<std::pair<int, int>> changed_;
    Pelm::EventSource<int> valueChanged_;
    Pelm::EventSource<int> maxValueChanged_;
    int value_;
    int maxValue_;
};

}  // namespace Pelm::Common::Capacity
