// Any observable double as an always-active booster. The value is read live
// from the wrapped value; writes through the booster interface do nothing.
#pragma once

#include "framework/boosters/IBooster.h"
#include "framework/common/Event.h"
#include "framework/values/IValue.h"

namespace Pelm::Boosters {

class DoubleToBoosterWrapper : public virtual Game::IBooster {
public:
    explicit DoubleToBoosterWrapper(Pelm::Common::Values::IValue<double>& value);
    DoubleToBoosterWrapper(const DoubleToBoosterWrapper&) = delete;
    DoubleToBoosterWrapper& operator=(const DoubleToBoosterWrapper&) = delete;

    Pelm::Event<double>& ValueChanged() override { return valueChanged_; }
    Pelm::Event<bool>& ActiveChanged() override { return activeChanged_; }
    double Value() const override { return value_.Value(); }
    bool IsActive() const override { return isActive_; }
    void SetValue(double) override {}
    void SetActive(bool) override {}
    // The IsActive property setter: stores and raises only on a change.
    void SetIsActive(bool isActive);

private:
    Pelm::EventSource<double> valueChanged_;
    Pelm::EventSource<bool> activeChanged_;
    Pelm::Common::Values::IValue<double>& value_;
    bool isActive_ = true;
    Pelm::ScopedConnection connection_;
};

}  // namespace Pelm::Boosters
