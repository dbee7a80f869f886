// Gems, masters, coupons, flag stocks. Amounts saturate at the int range
// rather than wrapping into negative balances.
#pragma once

#include "framework/values/currencies/CurrencyBase.h"

namespace Game {

class IntCurrency : public CurrencyBase<int> {
public:
    explicit IntCurrency(int value);

    // Throws std::invalid_argument("The value cannot be less than zero") for a negative amount.
    void Add(int amount) override;
    bool CheckSpend(int cost) const override { return value_ >= cost; }
    [[nodiscard]] bool TrySpend(int cost) override;
};

}  // namespace Game
