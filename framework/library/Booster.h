// A plain booster of the older library. Every write raises, equal or not, so
// that every group holding it recomputes.
#pragma once

#include "framework/common/Event.h"
#include "framework/library/IBooster.h"

namespace PelmLibrary {

class Booster : public virtual IBooster {
public:
    Booster(double value, bool isActive);
    Booster(const Booster&) = delete;
    Booster& operator=(const Booster&) = delete;

    Pelm::Event<bool>& ActiveChanged() override { return activeChanged_; }
    Pelm::Event<double>& ValueChanged() override { return valueChanged_; }
    bool IsActive() const override { return isActive_; }
    double Value() const override { return value_; }
    // Also the Value setter.
    void SetValue(double value) override;
    // Also the IsActive setter.
    void SetActive(bool isActive) override;

private:
    Pelm::EventSource<bool> activeChanged_;
    Pelm::EventSource<double> valueChanged_;
    bool isActive_;
    double value_;
};

}  // namespace PelmLibrary
