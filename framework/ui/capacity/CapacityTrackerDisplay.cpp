/*
 * Keeps a text form of a capacity tracker up to date while enabled, rebuilding it whenever the
 * value or the maximum changes. The tracker must be set before enabling; otherwise an error is
 * logged and nothing is subscribed.
 */
#include "framework/ui/capacity/CapacityTrackerDisplay.h"

#include "engine/core/Debug.h"

namespace Pelm::Common::Capacity {

void CapacityTrackerDisplay::OnEnable() {
    if (capacityTrackable_ == nullptr) {
        Engine::Debug::LogError("CapacityTrackerDisplay enabled before Init");
        return;
    }
    // Changes made while this was disabled did not reach it, so the text is rebuilt at once.
    Refresh();
    valueConnection_ = capacityTrackable_->ValueChanged().Subscribe([this](int) { Refresh(); });
    maxValueConnection_ = capacityTrackable_->MaxValueChanged().Subscribe([this](int) { Refresh(); });
}

void CapacityTrackerDisplay::OnDisable() {
    valueConnection_.Disconnect();
    maxValueConnection_.Disconnect();
}

void CapacityTrackerDisplay::Refresh() { capacityDisplay_ = capacityTrackable_->ToString(); }

}  // namespace Pelm::Common::Capacity
