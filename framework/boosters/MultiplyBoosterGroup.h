// Multiplies its active members, starting from 1.
#pragma once

#include <vector>

#include "framework/boosters/BoosterGroupBase.h"

namespace Game {

class MultiplyBoosterGroup : public BoosterGroupBase {
public:
    MultiplyBoosterGroup();

protected:
    double Combine(const std::vector<IBooster*>& boosters) const override;
};

}  // namespace Game
