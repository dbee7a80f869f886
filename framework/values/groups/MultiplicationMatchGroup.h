// Product of the members, 1 for none.
#pragma once

#include "framework/values/IMatchGroup.h"

namespace Pelm::Common::Values::Groups::MatchGroup {

class MultiplicationMatchGroup : public IMatchGroup<double> {
public:
    double Recalculate(std::span<IValue<double>* const> values) const override {
        // Starting at 1 lets the first factor through unchanged: 1.5 and 2 give 3. With finite
        // members, a single 0 makes the product 0.
        double product = 1;
        for (const auto* v : values) product *= v->Value();
        return product;
    }
};

}  // namespace Pelm::Common::Values::Groups::MatchGroup
