// Warehouse stock. Add has no sign check: the warehouse trims stock down to
// its capacity with a negative amount.
#pragma once

#include <cstdint>

#include "framework/values/currencies/CurrencyBase.h"

namespace Game {

class LongCurrency : public CurrencyBase<std::int64_t> {
public:
    explicit LongCurrency(std::int64_t value);

    void Add(std::int64_t amount) override;
    bool CheckSpend(std::int64_t cost) const override { return value_ >= cost; }
    [[nodiscard]] bool TrySpend(std::int64_t cost) override;
};

}  // namespace Game
