// An observable value: its current Value and an event raised with the new one.
#pragma once

#include "framework/common/Event.h"

namespace Pelm::Common::Values {

template <class T>
class IValue {
public:
    virtual ~IValue() = default;
    virtual Pelm::Event<T>& ValueChanged() = 0;
    virtual T Value() const = 0;
};

}  // namespace Pelm::Common::Values
