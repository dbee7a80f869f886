// A base value scaled by a booster group that can be switched off: while
// inactive it reads exactly 1. Every change of base or group recomputes and
// raises. The group's own active flag is not consulted.
#pragma once

#include <type_traits>

#include "framework/boosters/IBooster.h"
#include "framework/common/Event.h"
#include "framework/values/IValue.h"

namespace Pelm::Boosters {

template <class T, class TU>
class VariableBoosterValue : public virtual Game::IBooster {
    static_assert(std::is_base_of_v<Pelm::Common::Values::IValue<double>, T> &&
                      std::is_base_of_v<Pelm::Common::Values::IValue<double>, TU>,
                  "base and group are observable doubles");

public:
    VariableBoosterValue(T& baseValue, TU& boosterGroup) : baseValue_(baseValue), boosterGroup_(boosterGroup) {
        baseConnection_ = baseValue_.ValueChanged().Subscribe([this](double) { Recompute(); });
        groupConnection_ = boosterGroup_.ValueChanged().Subscribe([this](double) { Recompute(); });
        Recompute();
    }
    ~VariableBoosterValue() override {
        baseConnection_.Disconnect();
        groupConnection_.Disconnect();
    }
    VariableBoosterValue(const VariableBoosterValue&) = delete;
    VariableBoosterValue& operator=(const VariableBoosterValue&) = delete;

    Pelm::Event<double>& ValueChanged() override { return valueChanged_; }
    Pelm::Event<bool>& ActiveChanged() override { return activeChanged_; }
    double Value() const override { return value_; }
    bool IsActive() const override { return isActive_; }
    // The value is computed; writing it does nothing.
    void SetValue(double) override {}
    // Raises ActiveChanged on a change, then recomputes in every case.
    void SetActive(bool isActive) override {
        if (isActive != isActive_) {
            isActive_ = isActive;
            activeChanged_.Raise(isActive_);
        }
        Recompute();
    }
    // The IsActive property setter: raises on a change and does not recompute.
    void SetIsActive(bool isActive) {
        if (isActive == isActive_) return;
        isActive_ = isActive;
        activeChanged_.Raise(isActive_);
    }

    T& BaseValue() const { return baseValue_; }
    TU& BoosterGroup() const { return boosterGroup_; }

private:
    void Recompute() {
        value_ = isActive_ ? baseValue_.Value() * boosterGroup_.Value() : 1.0;
        valueChanged_.Raise(value_);
    }

    Pelm::EventSource<double> valueChanged_;
    Pelm::EventSource<bool> activeChanged_;
    double value_ = 0;
    bool isActive_ = true;
    T& baseValue_;
    TU& boosterGroup_;
    Pelm::ScopedConnection baseConnection_;
    Pelm::ScopedConnection groupConnection_;
};

}  // namespace Pelm::Boosters
