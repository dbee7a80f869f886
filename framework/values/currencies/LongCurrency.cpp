/*
 * Keeps a 64-bit balance that Add can move either way and TrySpend changes only when it covers the
 * cost.
 */
#include "framework/values/currencies/LongCurrency.h"

#include "engine/core/Numbers.h"

namespace Game {

LongCurrency::LongCurrency(std::int64_t value) : CurrencyBase(value) {}

// Adding -5 to 20 stores 15 and raises Added with -5.
void LongCurrency::Add(std::int64_t amount) { StoreAdded(Engine::SaturatingAdd(value_, amount), amount); }

bool LongCurrency::TrySpend(std::int64_t cost) {
    if (value_ < cost) {
        RaiseFailedSpend(Engine::SaturatingSub(cost, value_));
        return false;
    }
    Store(Engine::SaturatingSub(value_, cost));
    return true;
}

}  // namespace Game
