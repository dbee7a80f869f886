// The combining rule of a value group: stateless, reads the members in order.
#pragma once

#include <span>

#include "framework/values/IValue.h"

namespace Pelm::Common::Values::Groups::MatchGroup {

template <class T>
class IMatchGroup {
public:
    virtual ~IMatchGroup() = default;
    virtual T Recalculate(std::span<IValue<T>* const> values) const = 0;
};

}  // namespace Pelm::Common::Values::Groups::MatchGroup
