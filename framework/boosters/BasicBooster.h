// The plain booster of both booster families. Every write raises, equal or
// not, so that every group holding it recomputes. TFamily names the family's
// own interfaces (see Game::BoosterFamily), so each family stays on its own.
#pragma once

#include "framework/common/Event.h"

namespace Pelm::Boosters {

template <class TFamily>
class BasicBooster : public virtual TFamily::IBooster {
public:
    BasicBooster(double value, bool isActive) : isActive_(isActive), value_(value) {}
    BasicBooster(const BasicBooster&) = delete;
    BasicBooster& operator=(const BasicBooster&) = delete;

    Pelm::Event<bool>& ActiveChanged() override { return activeChanged_; }
    Pelm::Event<double>& ValueChanged() override { return valueChanged_; }
    bool IsActive() const override { return isActive_; }
    double Value() const override { return value_; }
    // Also the Value setter.
    void SetValue(double value) override {
        value_ = value;
        valueChanged_.Raise(value_);
    }
    // Also the IsActive setter.
    void SetActive(bool isActive) override {
        isActive_ = isActive;
        activeChanged_.Raise(isActive_);
    }

private:
    Pelm::EventSource<bool> activeChanged_;
    Pelm::EventSource<double> valueChanged_;
    bool isActive_;
    double value_;
};

}  // namespace Pelm::Boosters
