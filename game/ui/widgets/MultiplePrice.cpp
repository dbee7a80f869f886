/*
 * Caps the affordable count by the step; a price change that leaves the count unchanged needs a
 * forced call to be picked up.
 */
#include "game/ui/widgets/MultiplePrice.h"

#include <algorithm>

namespace Game {

bool MultiplePrice::Recalculate(bool isForcibly) {
    int count = _increment.GetCountIterationForValue(_currency.Value());
    count = std::min(count, _multiplier.Value());
    if (!isForcibly && count == multiplierValue_) return false;
    multiplierValue_ = count;
    price_ = _increment.GetSumValueForNextCount(count);
    return true;
}

}  // namespace Game
