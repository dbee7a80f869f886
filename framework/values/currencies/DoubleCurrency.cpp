/*
 * Keeps a double balance that takes in fractions but is compared and charged in whole units.
 */
#include "framework/values/currencies/DoubleCurrency.h"

#include <cmath>
#include <stdexcept>

namespace Game {

DoubleCurrency::DoubleCurrency(double value) : CurrencyBase(value) {}

void DoubleCurrency::Add(double amount) {
    if (amount < 0) throw std::invalid_argument("The value cannot be less than zero");
    StoreAdded(value_ + amount, amount);
}

bool DoubleCurrency::CheckSpend(double cost) const { return std::floor(value_) >= std::floor(cost); }

bool DoubleCurrency::TrySpend(double cost) {
    if (!CheckSpend(cost)) {
        // A balance of 2.9 against a price of 5.5 reports 5 - 2 = 3.
        RaiseFailedSpend(std::floor(cost) - std::floor(value_));
        return false;
    }
    // Paying 3.9 from 10.7 charges 3 and leaves 7.7.
    Store(value_ - std::floor(cost));
    return true;
}

}  // namespace Game
