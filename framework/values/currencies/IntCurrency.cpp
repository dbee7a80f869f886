/*
 * Keeps an int balance where a refused call, whether a negative add or an unaffordable spend,
 * leaves the balance untouched.
 */
#include "framework/values/currencies/IntCurrency.h"

#include <stdexcept>

#include "engine/core/Numbers.h"

namespace Game {

IntCurrency::IntCurrency(int value) : CurrencyBase(value) {}

void IntCurrency::Add(int amount) {
    if (amount < 0) throw std::invalid_argument("The value cannot be less than zero");
    StoreAdded(Engine::SaturatingAdd(value_, amount), amount);
}

bool IntCurrency::TrySpend(int cost) {
    if (value_ < cost) {
        // With 3 held and a cost of 10 this reports 7.
        RaiseFailedSpend(Engine::SaturatingSub(cost, value_));
        return false;
    }
    Store(Engine::SaturatingSub(value_, cost));
    return true;
}

}  // namespace Game
