// Follows a long value and reports each change as the difference to the last one.
#pragma once

#include <concepts>
#include <cstdint>

#include "engine/core/Numbers.h"
#include "framework/common/Event.h"
#include "framework/values/IValue.h"

namespace Game {

template <class T>
    requires std::derived_from<T, Pelm::Common::Values::IValue<std::int64_t>>
class ChangingValue {
public:
    // The value must outlive this object.
    explicit ChangingValue(T& value) : value_(value), currentValue_(value.Value()) {
        connection_ = value_.ValueChanged().Subscribe([this](std::int64_t n) { OnValueChanged(n); });
    }
    ChangingValue(const ChangingValue&) = delete;
    ChangingValue& operator=(const ChangingValue&) = delete;

    T& Value() const { return value_; }
    std::int64_t CurrentValue() const { return currentValue_; }
    // The difference to the previous value.
    Pelm::Event<std::int64_t>& Changed() { return changed_; }

    void OnValueChanged(std::int64_t newValue) {
        const std::int64_t difference = Engine::SaturatingSub(newValue, currentValue_);
        currentValue_ = newValue;
        changed_.Raise(difference);
    }

private:
    T& value_;
    std::int64_t currentValue_;
    Pelm::EventSource<std::int64_t> changed_;
    Pelm::ScopedConnection connection_;
};

}  // namespace Game
