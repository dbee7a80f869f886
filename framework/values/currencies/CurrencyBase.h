// The events and balance the three currencies share. Set (also the Value
// setter) always raises; the add and spend rules are each currency's own.
#pragma once

#include "framework/common/Event.h"
#include "framework/values/currencies/ICurrency.h"

namespace Game {

template <class T>
class CurrencyBase : public virtual ICurrency<T> {
public:
    CurrencyBase(const CurrencyBase&) = delete;
    CurrencyBase& operator=(const CurrencyBase&) = delete;

    Pelm::Event<T>& ValueChanged() override { return valueChanged_; }
    Pelm::Event<T>& Added() override { return added_; }
    Pelm::Event<T>& FailedSpend() override { return failedSpend_; }
    T Value() const override { return value_; }
    void Set(T value) override { Store(value); }
    void SetValue(T value) { Set(value); }

protected:
    explicit CurrencyBase(T value) : value_(value) {}

    void Store(T value) {
        value_ = value;
        valueChanged_.Raise(value_);
    }
    void StoreAdded(T newValue, T amount) {
        Store(newValue);
        added_.Raise(amount);
    }
    void RaiseFailedSpend(T shortfall) { failedSpend_.Raise(shortfall); }

    T value_;

private:
    Pelm::EventSource<T> valueChanged_;
    Pelm::EventSource<T> added_;
    Pelm::EventSource<T> failedSpend_;
};

}  // namespace Game
