// The 64-bit twin of DoubleProgressValue; Add also reports the amount first.
// SetCurrent only stores the amount, without clamp or progress events.
#pragma once

#include <cstdint>

#include "framework/common/Event.h"
#include "framework/values/IValue.h"
#include "framework/values/LongValue.h"

namespace Game {

class LongProgressValue {
public:
    LongProgressValue(std::int64_t current, std::int64_t target);
    LongProgressValue(const LongProgressValue&) = delete;
    LongProgressValue& operator=(const LongProgressValue&) = delete;

    Pelm::Event<>& Completed() { return completed_; }
    // Carries the amount as passed to Add, before clamping, so it can exceed the actual gain.
    Pelm::Event<std::int64_t>& Added() { return added_; }
    // Carries the current amount first and the target second.
    Pelm::Event<std::int64_t, std::int64_t>& Changed() { return changed_; }
    // Hands out the live value, so a subscriber to its ValueChanged also hears SetCurrent, which
    // raises none of this class's own events.
    Pelm::Common::Values::IValue<std::int64_t>& Current() { return current_; }
    const Pelm::Common::Values::IValue<std::int64_t>& Current() const { return current_; }
    Pelm::Common::Values::IValue<std::int64_t>& Target() { return target_; }

    void Add(std::int64_t value);
    // A reset stores 0 before Changed is raised, so its listeners receive 0 and the new target.
    void SetTarget(std::int64_t target, bool isReset);
    void SetCurrent(std::int64_t current);

private:
    Pelm::EventSource<> completed_;
    Pelm::EventSource<std::int64_t> added_;
    Pelm::EventSource<std::int64_t, std::int64_t> changed_;
    LongValue target_;
    LongValue current_;
};

}  // namespace Game
