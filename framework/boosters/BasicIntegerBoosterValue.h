// An integer base value times a booster group of either booster family,
// computed in double and truncated toward zero; out-of-range products
// saturate and NaN gives 0. TBase is the base's interface, which the
// families and flavours name differently.
#pragma once

#include <type_traits>

#include "engine/core/Numbers.h"
#include "framework/common/Event.h"
#include "framework/values/IValue.h"

namespace Pelm::Boosters {

template <class TFamily, class T, class TBase>
class BasicIntegerBoosterValue : public virtual Pelm::Common::Values::IValue<T> {
    static_assert(std::is_integral_v<T>, "an integer value");
    static_assert(std::is_base_of_v<Pelm::Common::Values::IValue<T>, TBase>, "the base is an observable T");

public:
    BasicIntegerBoosterValue(TBase& baseValue, typename TFamily::IBoosterGroup& boosterGroup)
        : baseValue_(baseValue), boosterGroup_(boosterGroup) {
        baseConnection_ = baseValue_.ValueChanged().Subscribe([this](T) { Recompute(); });
        groupConnection_ = boosterGroup_.ValueChanged().Subscribe([this](double) { Recompute(); });
        Recompute();
    }
    BasicIntegerBoosterValue(const BasicIntegerBoosterValue&) = delete;
    BasicIntegerBoosterValue& operator=(const BasicIntegerBoosterValue&) = delete;

    Pelm::Event<T>& ValueChanged() override { return valueChanged_; }
    T Value() const override { return value_; }
    TBase& BaseValue() const { return baseValue_; }
    typename TFamily::IBoosterGroup& BoosterGroup() const { return boosterGroup_; }

private:
    void Recompute() {
        value_ = Engine::SaturatingCast<T>(static_cast<double>(baseValue_.Value()) * boosterGroup_.Value());
        valueChanged_.Raise(value_);
    }

    Pelm::EventSource<T> valueChanged_;
    T value_ = 0;
    TBase& baseValue_;
    typename TFamily::IBoosterGroup& boosterGroup_;
    Pelm::ScopedConnection baseConnection_;
    Pelm::ScopedConnection groupConnection_;
};

}  // namespace Pelm::Boosters
