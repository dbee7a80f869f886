// Shows a capacity tracker as "value/maximum" while enabled. The engine has
// no label type yet, so the display keeps the text itself.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "framework/common/Event.h"
#include "framework/values/capacity/ICapacityTrackable.h"

namespace Pelm::Common::Capacity {

class CapacityTrackerDisplay : public Engine::Behaviour {
public:
    // Call before the display is enabled.
    void Init(ICapacityTrackable<int>& capacityTrackable) { capacityTrackable_ = &capacityTrackable; }
    const std::string& CapacityDisplay() const { return capacityDisplay_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();

    std::string capacityDisplay_;
    ICapacityTrackable<int>* capacityTrackable_ = nullptr;
    Pelm::ScopedConnection valueConnection_;
    Pelm::ScopedConnection maxValueConnection_;
};

}  // namespace Pelm::Common::Capacity
