// Something amounts are added to; Added carries the amount, not the total.
#pragma once

#include "framework/common/Event.h"

namespace Pelm::Primitive::Interfaces {

template <class T>
class IAdditive {
public:
    virtual ~IAdditive() = default;
    virtual Pelm::Event<T>& Added() = 0;
    virtual void Add(T amount) = 0;
};

}  // namespace Pelm::Primitive::Interfaces
