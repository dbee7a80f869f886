// A settable 64-bit value whose every write raises, Set included.
#pragma once

#include <cstdint>

#include "framework/common/Event.h"
#include "framework/values/ISettable.h"

namespace PelmLibrary {

// Holds one 64-bit number behind the settable interface. Unlike LongValue, it makes no equality
// check, so code that writes through ISettable also triggers an event for an unchanged number.
class LongSettableValue : public virtual ISettable<std::int64_t> {
public:
    explicit LongSettableValue(std::int64_t value);
    LongSettableValue(const LongSettableValue&) = delete;
    LongSettableValue& operator=(const LongSettableValue&) = delete;

    Pelm::Event<std::int64_t>& ValueChanged() override { return valueChanged_; }
    std::int64_t Value() const override { return value_; }
    void SetValue(std::int64_t value);
    // Forwarding keeps both ways of writing identical in what they store and raise.
    void Set(std::int64_t value) override { SetValue(value); }

private:
    Pelm::EventSource<std::int64_t> valueChanged_;
    std::int64_t value_;
};

}  // namespace PelmLibrary
