// The int flavour of LongBoosterValue: a settable int base times a booster
// group, computed in double and truncated toward zero; out-of-range products
// saturate and NaN gives 0.
#pragma once

#include "framework/common/Event.h"
#include "framework/library/IBoosterGroup.h"
#include "framework/values/ISettable.h"

namespace PelmLibrary {

class IntBoosterValue : public virtual Pelm::Common::Values::IValue<int> {
public:
    IntBoosterValue(ISettable<int>& baseValue, IBoosterGroup& boosterGroup);
    IntBoosterValue(const IntBoosterValue&) = delete;
    IntBoosterValue& operator=(const IntBoosterValue&) = delete;

    Pelm::Event<int>& ValueChanged() override { return valueChanged_; }
    int Value() const override { return value_; }
    ISettable<int>& BaseValue() const { return baseValue_; }
    IBoosterGroup& BoosterGroup() const { return boosterGroup_; }

private:
    void Recompute();

    Pelm::EventSource<int> valueChanged_;
    int value_ = 0;
    ISettable<int>& baseValue_;
    IBoosterGroup& boosterGroup_;
    Pelm::ScopedConnection baseConnection_;
    Pelm::ScopedConnection groupConnection_;
};

}  // namespace PelmLibrary
