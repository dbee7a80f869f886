// The shared steps 1, 5, 10, 25, 50, 100 and "max"; starts on 1 without an event.
#pragma once

#include <vector>

#include "game/ui/widgets/Multiplier.h"

namespace Pelm::UI::Multipliers {

class StandartMultiplier : public Multiplier {
public:
    static inline const std::vector<int> _multilierArray{1, 5, 10, 25, 50, 100, MaxStep};

    StandartMultiplier() { _value = 1; }

protected:
    const std::vector<int>& Steps() const override { return _multilierArray; }
};

}  // namespace Pelm::UI::Multipliers
