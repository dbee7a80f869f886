// An int stock bounded by a capacity (rare ores). Adding without overflow
// stores only what fits; with overflow the stock may exceed the capacity.
#pragma once

#include <utility>

#include "framework/common/Event.h"
#include "framework/values/IValue.h"
#include "framework/values/currencies/IntCurrency.h"
#include "framework/values/storage/IntCapacity.h"

namespace Pelm::Common::Storage {

class IntStorage : public virtual Pelm::Common::Values::IValue<int> {
public:
    IntStorage(int value, int capacity);
    IntStorage(const IntStorage&) = delete;
    IntStorage& operator=(const IntStorage&) = delete;

    // Carries value, capacity; follows every change of either.
    Pelm::Event<int, int>& Changed() { return changed_; }
    Pelm::Event<int>& ValueChanged() override { return valueChanged_; }
    Pelm::Event<int>& CapacityChanged() { return capacityChanged_; }
    int Value() const override { return value_.Value(); }
    IntCapacity& Capacity() { return capacity_; }

    // Returns the part not stored. A negative part to store throws
    // std::invalid_argument("The value cannot be less than zero").
    int Add(int value, bool isOverflow);
    [[nodiscard]] bool TrySpend(int value) { return value_.TrySpend(value); }
    std::pair<int, int> GetValues() const { return {value_.Value(), capacity_.Value()}; }

private:
    Pelm::EventSource<int, int> changed_;
    Pelm::EventSource<int> valueChanged_;
    Pelm::EventSource<int> capacityChanged_;
    Game::IntCurrency value_;
    IntCapacity capacity_;
    Pelm::ScopedConnection valueConnection_;
    Pelm::ScopedConnection capacityConnection_;
};

}  // namespace Pelm::Common::Storage
