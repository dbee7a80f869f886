// Large quantities in the save: below 10^15 a value is kept whole in Mantissa
// (Order 0); above, Mantissa keeps 15 digits before the point and Order the
// power of ten that was taken off.
#pragma once

#include "engine/data/Record.h"

namespace Game::Data {

struct ScientificNotationData {
    double Mantissa = 0;
    int Order = 0;

    ScientificNotationData() = default;
    explicit ScientificNotationData(double value);

    double ToDouble() const;

private:
    static constexpr int _epsilon = 14;
};
ISLE_RECORD(ScientificNotationData, Mantissa, Order);

}  // namespace Game::Data
