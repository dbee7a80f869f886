#include "game/model/saving/ScientificNotationData.h"

#include <cmath>
#include <limits>

#include "engine/core/Numbers.h"

namespace Game::Data {

ScientificNotationData::ScientificNotationData(double value) {
    const double logarithm = std::log10(value);
    // log10(0) is -inf (the smallest int); a negative value's logarithm is NaN (0).
    const int k = std::isinf(logarithm) && logarithm < 0 ? std::numeric_limits<int>::min()
                                                         : Engine::SaturatingCast<int>(logarithm);
    // A non-finite value stays whole, so the record writer saves it as 0 and reports it.
    if (k < _epsilon || !std::isfinite(value)) {
        Mantissa = value;
        Order = 0;
    } else {
        Order = k - _epsilon;
        Mantissa = value / std::pow(10.0, Order);
    }
}

double ScientificNotationData::ToDouble() const { return Mantissa * std::pow(10.0, Order); }

}  // namespace Game::Data
