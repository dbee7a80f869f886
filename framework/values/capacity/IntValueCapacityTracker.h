// Two observable ints shown as "value/maximum". Its events carry the int
// value that changed, not a number.
#pragma once

#include <string>

#include "framework/common/Event.h"
#include "framework/values/IValue.h"
#include "framework/values/capacity/ICapacityTrackable.h"

namespace Pelm::Common::Capacity {

// Caches no numbers: Value and MaxValue hand back the tracked objects, so reading a number takes a
// further Value call. Both objects must outlive the tracker, which holds plain references.
class IntValueCapacityTracker : public virtual ICapacityTrackable<Pelm::Common::Values::IValue<int>&> {
public:
    using Tracked = Pelm::Common::Values::IValue<int>;

    IntValueCapacityTracker(Tracked& value, Tracked& maxValue);
    // The subscribed lambdas capture this, so they stay tied to the one object that made them.
    IntValueCapacityTracker(const IntValueCapacityTracker&) = delete;
    IntValueCapacityTracker& operator=(const IntValueCapacityTracker&) = delete;

    Pelm::Event<Tracked&>& ValueChanged() override { return valueChanged_; }
    Pelm::Event<Tracked&>& MaxValueChanged() override { return maxValueChanged_; }
    Tracked& Value() const override { return value_; }
    Tracked& MaxValue() const override { return maxValue_; }
    std::string ToString() const override;

private:
    Pelm::EventSource<Tracked&> valueChanged_;
    Pelm::EventSource<Tracked&> maxValueChanged_;
    Tracked& value_;
    Tracked& maxValue_;
    // Declared after the event sources, so both connections are destroyed before the sources their
    // lambdas raise on.
    Pelm::ScopedConnection valueConnection_;
    Pelm::ScopedConnection maxValueConnection_;
};

}  // namespace Pelm::Common::Capacity
