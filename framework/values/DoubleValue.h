// The model's observable double; every write raises.
#pragma once

#include "framework/common/Event.h"
#include "framework/values/IValue.h"

namespace Game {

// The virtual base lets a subclass add another IValue interface and still hold a single IValue.
class DoubleValue : public virtual Pelm::Common::Values::IValue<double> {
public:
    explicit DoubleValue(double value);
    DoubleValue(const DoubleValue&) = delete;
    DoubleValue& operator=(const DoubleValue&) = delete;

    Pelm::Event<double>& ValueChanged() override { return valueChanged_; }
    double Value() const override { return value_; }
    // Absent from IValue, so code handed only that interface can read and listen but not write.
    void SetValue(double value);

private:
    Pelm::EventSource<double> valueChanged_;
    double value_;
};

}  // namespace Game
