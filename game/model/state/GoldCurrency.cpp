/*
 * Adds to gold by setting the new sum, so 10 plus 5 sets 15; an amount of zero is accepted.
 */
#include "game/model/state/GoldCurrency.h"

#include <stdexcept>

namespace Game::Core::Currency {

void GoldCurrency::AddSilent(double value) {
    if (value < 0) throw std::invalid_argument("The value cannot be less than zero");
    SetValue(Value() + value);
}

}  // namespace Game::Core::Currency
