// A plain observable int. Writes differ in when they raise: the Value setter
// and Add always do, Set only on a change.
#pragma once

#include "framework/common/Event.h"
#include "framework/values/IValue.h"

namespace PelmLibrary {

class IntValue : public virtual Pelm::Common::Values::IValue<int> {
public:
    explicit IntValue(int value);
    IntValue(const IntValue&) = delete;
    IntValue& operator=(const IntValue&) = delete;

    Pelm::Event<int>& ValueChanged() override { return valueChanged_; }
    int Value() const override { return value_; }
    // The Value setter: stores and raises on every call.
    void SetValue(int value);
    // Stores and raises only when the value differs.
    void Set(int value);
    // Adds and raises on every call, also for 0; saturates at the int range.
    void Add(int delta);

private:
    Pelm::EventSource<int> valueChanged_;
    int value_;
};

}  // namespace PelmLibrary
