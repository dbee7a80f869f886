// Sum of the members, 0 for none.
#pragma once

#include "framework/values/IMatchGroup.h"

namespace Pelm::Common::Values::Groups::MatchGroup {

class AdditionDoubleMatchGroup : public IMatchGroup<double> {
public:
    // Plain double addition in member order, with no saturation: a sum past the double range
    // becomes infinite, and a NaN member makes the total NaN.
    double Recalculate(std::span<IValue<double>* const> values) const override {
        double sum = 0;
        for (const auto* v : values) sum += v->Value();
        return sum;
    }
};

}  // namespace Pelm::Common::Values::Groups::MatchGroup
