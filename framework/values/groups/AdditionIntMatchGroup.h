// Sum of the members, 0 for none; saturates instead of wrapping.
#pragma once

#include "engine/core/Numbers.h"
#include "framework/values/IMatchGroup.h"

namespace Pelm::Common::Values::Groups::MatchGroup {

class AdditionIntMatchGroup : public IMatchGroup<int> {
public:
    int Recalculate(std::span<IValue<int>* const> values) const override {
        int sum = 0;
        for (const auto* v : values) sum = Engine::SaturatingAdd(sum, v->Value());
        return sum;
    }
};

}  // namespace Pelm::Common::Values::Groups::MatchGroup
