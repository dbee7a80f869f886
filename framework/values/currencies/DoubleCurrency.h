// Gold and influence. Spending compares and charges whole units only: the
// fractional part of a price is never charged.
#pragma once

#include "framework/values/currencies/CurrencyBase.h"

namespace Game {

class DoubleCurrency : public CurrencyBase<double> {
public:
    explicit DoubleCurrency(double value);

    // Throws std::invalid_argument("The value cannot be less than zero") for a negative amount.
    void Add(double amount) override;
    // floor(balance) >= floor(cost).
    bool CheckSpend(double cost) const override;
    [[nodiscard]] bool TrySpend(double cost) override;
};

}  // namespace Game
