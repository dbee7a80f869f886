// A settable 64-bit base value times a booster group of the older library,
// computed in double and truncated toward zero; out-of-range products
// saturate and NaN gives 0.
#pragma once

#include <cstdint>

#include "framework/common/Event.h"
#include "framework/library/IBoosterGroup.h"
#include "framework/values/ISettable.h"

namespace PelmLibrary {

class LongBoosterValue : public virtual Pelm::Common::Values::IValue<std::int64_t> {
public:
    LongBoosterValue(ISettable<std::int64_t>& baseValue, IBoosterGroup& boosterGroup);
    LongBoosterValue(const LongBoosterValue&) = delete;
    LongBoosterValue& operator=(const LongBoosterValue&) = delete;

    Pelm::Event<std::int64_t>& ValueChanged() override { return valueChanged_; }
    std::int64_t Value() const override { return value_; }
    ISettable<std::int64_t>& BaseValue() const { return baseValue_; }
    IBoosterGroup& BoosterGroup() const { return boosterGroup_; }

private:
    void Recompute();

    Pelm::EventSource<std::int64_t> valueChanged_;
    std::int64_t value_ = 0;
    ISettable<std::int64_t>& baseValue_;
    IBoosterGroup& boosterGroup_;
    Pelm::ScopedConnection baseConnection_;
    Pelm::ScopedConnection groupConnection_;
};

}  // namespace PelmLibrary
