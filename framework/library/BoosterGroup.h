// The older library's multiplying group: the product of its active members,
// 1 with none.
#pragma once

#include <vector>

#include "framework/library/BoosterGroupBase.h"

namespace PelmLibrary {

class BoosterGroup : public BoosterGroupBase {
public:
    BoosterGroup();

protected:
    double Combine(const std::vector<IBooster*>& boosters) const override;
};

}  // namespace PelmLibrary
