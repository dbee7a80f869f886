// Progress toward a target. Adding clamps the current amount to the target
// and raises Completed whenever it sits exactly on the target.
#pragma once

#include "framework/common/Event.h"
#include "framework/values/DoubleValue.h"
#include "framework/values/IValue.h"

namespace Game {

class DoubleProgressValue {
public:
    DoubleProgressValue(double current, double target);
    DoubleProgressValue(const DoubleProgressValue&) = delete;
    DoubleProgressValue& operator=(const DoubleProgressValue&) = delete;

    Pelm::Event<>& Completed() { return completed_; }
    Pelm::Event<double, double>& Changed() { return changed_; }
    Pelm::Common::Values::IValue<double>& Current() { return current_; }
    Pelm::Common::Values::IValue<double>& Target() { return target_; }
    const Pelm::Common::Values::IValue<double>& Current() const { return current_; }
    const Pelm::Common::Values::IValue<double>& Target() const { return target_; }

    void Add(double value);
    // No clamp and no Completed here; isReset starts the progress from 0.
    void SetTarget(double target, bool isReset);
    void SetCurrent(double current);

private:
    Pelm::EventSource<> completed_;
    Pelm::EventSource<double, double> changed_;
    DoubleValue target_;
    DoubleValue current_;
};

}  // namespace Game
