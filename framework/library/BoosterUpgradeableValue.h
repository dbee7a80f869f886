// A base value times a booster group of the older library, recomputed and
// raised on every change of either. The group's own active flag is not consulted.
#pragma once

#include "framework/common/Event.h"
#include "framework/library/IBoosterGroup.h"
#include "framework/values/IValue.h"

namespace PelmLibrary {

class BoosterUpgradeableValue : public virtual Pelm::Common::Values::IValue<double> {
public:
    BoosterUpgradeableValue(Pelm::Common::Values::IValue<double>& baseValue, IBoosterGroup& boosterGroup);
    ~BoosterUpgradeableValue() override;
    BoosterUpgradeableValue(const BoosterUpgradeableValue&) = delete;
    BoosterUpgradeableValue& operator=(const BoosterUpgradeableValue&) = delete;

    Pelm::Event<double>& ValueChanged() override { return valueChanged_; }
    double Value() const override { return value_; }
    Pelm::Common::Values::IValue<double>& BaseValue() const { return baseValue_; }
    IBoosterGroup& BoosterGroup() const { return boosterGroup_; }

private:
    void Store(double value);

    Pelm::EventSource<double> valueChanged_;
    double value_ = 0;
    Pelm::Common::Values::IValue<double>& baseValue_;
    IBoosterGroup& boosterGroup_;
    Pelm::ScopedConnection groupConnection_;
    Pelm::ScopedConnection baseConnection_;
};

}  // namespace PelmLibrary
