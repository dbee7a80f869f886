// Turns a step into levels to buy and their price: as many next levels as the
// balance pays for, at most the step and the levels left.
#pragma once

#include "framework/values/IValue.h"
#include "framework/values/increments/IIncrement.h"
#include "game/ui/widgets/Multiplier.h"

namespace Game {

class MultiplePrice {
public:
    MultiplePrice(IIncrement<double>& increment, Pelm::Common::Values::IValue<double>& currency,
                  Pelm::UI::Multipliers::Multiplier& multiplier)
        : _increment(increment), _currency(currency), _multiplier(multiplier) {}

    int MultiplierValue() const { return multiplierValue_; }
    double Price() const { return price_; }

    // Whether the count changed, or the recalculation was forced (the price is
    // only worked out again then).
    bool Recalculate(bool isForcibly);

private:
    IIncrement<double>& _increment;
    Pelm::Common::Values::IValue<double>& _currency;
    Pelm::UI::Multipliers::Multiplier& _multiplier;
    int multiplierValue_ = 0;
    double price_ = 0;
};

}  // namespace Game
