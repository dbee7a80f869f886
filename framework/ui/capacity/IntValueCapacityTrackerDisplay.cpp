/*
 * While enabled, keeps the text equal to the tracker's own ToString, rebuilding it when the value
 * or the maximum changes.
 */
#include "framework/ui/capacity/IntValueCapacityTrackerDisplay.h"

#include "engine/core/Debug.h"

namespace Pelm::Common::Capacity {

void IntValueCapacityTrackerDisplay::OnEnable() {
    if (capacityTrackable_ == nullptr) {
        Engine::Debug::LogError("IntValueCapacityTrackerDisplay enabled before Init");
        return;
    }
    // Picks up what changed while the display was disabled, when neither subscription was live.
    Refresh();
    valueConnection_ =
        capacityTrackable_->ValueChanged().Subscribe([this](Pelm::Common::Values::IValue<int>&) { Refresh(); });
    maxValueConnection_ =
        capacityTrackable_->MaxValueChanged().Subscribe([this](Pelm::Common::Values::IValue<int>&) { Refresh(); });
}

void IntValueCapacityTrackerDisplay::OnDisable() {
    // The last text stays readable afterwards; only the updates stop.
    valueConnection_.Disconnect();
    maxValueConnection_.Disconnect();
}

void IntValueCapacityTrackerDisplay::Refresh() { capacityDisplay_ = capacityTrackable_->ToString(); }

}  // namespace Pelm::Common::Capacity
