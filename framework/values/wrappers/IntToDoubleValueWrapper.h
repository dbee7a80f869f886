// Republishes an int value as a double. Every change of the followed value is
// passed on; whether an equal write reaches us is up to the followed value.
#pragma once

#include "framework/common/Event.h"
#include "framework/values/IValue.h"

namespace Pelm::Common::Values::Wrappers {

class IntToDoubleValueWrapper : public virtual IValue<double> {
public:
    explicit IntToDoubleValueWrapper(IValue<int>& value);
    IntToDoubleValueWrapper(const IntToDoubleValueWrapper&) = delete;
    IntToDoubleValueWrapper& operator=(const IntToDoubleValueWrapper&) = delete;

    Pelm::Event<double>& ValueChanged() override { return valueChanged_; }
    double Value() const override { return value_; }

private:
    Pelm::EventSource<double> valueChanged_;
    double value_ = 0;
    Pelm::ScopedConnection connection_;
};

}  // namespace Pelm::Common::Values::Wrappers
