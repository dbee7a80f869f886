// The gold currency: a double currency with an add that raises ValueChanged only.
#pragma once

#include "framework/values/currencies/DoubleCurrency.h"

namespace Game::Core::Currency {

class GoldCurrency : public Game::DoubleCurrency {
public:
    explicit GoldCurrency(double value) : DoubleCurrency(value) {}

    // Adds without raising Added (ad bonuses and the offline pay-out). Throws
    // std::invalid_argument("The value cannot be less than zero") for a
    // negative amount and leaves gold unchanged.
    void AddSilent(double value);
};

}  // namespace Game::Core::Currency
