// A base value times a booster group of either booster family, recomputed and
// raised on every change of either. The group's own active flag is not consulted.
#pragma once

#include "framework/common/Event.h"
#include "framework/values/IValue.h"

namespace Pelm::Boosters {

template <class TFamily>
class BasicBoosterUpgradeableValue : public virtual Pelm::Common::Values::IValue<double> {
public:
    BasicBoosterUpgradeableValue(Pelm::Common::Values::IValue<double>& baseValue,
                                 typename TFamily::IBoosterGroup& boosterGroup)
        : baseValue_(baseValue), boosterGroup_(boosterGroup) {
        groupConnection_ =
            boosterGroup_.ValueChanged().Subscribe([this](double v) { Store(baseValue_.Value() * v); });
        baseConnection_ =
            baseValue_.ValueChanged().Subscribe([this](double v) { Store(boosterGroup_.Value() * v); });
        Store(baseValue_.Value() * boosterGroup_.Value());
    }
    // Group first, then base, as the subscriptions were made.
    ~BasicBoosterUpgradeableValue() override {
        groupConnection_.Disconnect();
        baseConnection_.Disconnect();
    }
    BasicBoosterUpgradeableValue(const BasicBoosterUpgradeableValue&) = delete;
    BasicBoosterUpgradeableValue& operator=(const BasicBoosterUpgradeableValue&) = delete;

    Pelm::Event<double>& ValueChanged() override { return valueChanged_; }
    double Value() const override { return value_; }
    Pelm::Common::Values::IValue<double>& BaseValue() const { return baseValue_; }
    typename TFamily::IBoosterGroup& BoosterGroup() const { return boosterGroup_; }

private:
    void Store(double value) {
        value_ = value;
        valueChanged_.Raise(value_);
    }

    Pelm::EventSource<double> valueChanged_;
    double value_ = 0;
    Pelm::Common::Values::IValue<double>& baseValue_;
    typename TFamily::IBoosterGroup& boosterGroup_;
    Pelm::ScopedConnection groupConnection_;
    Pelm::ScopedConnection baseConnection_;
};

}  // namespace Pelm::Boosters
