// A value tracked against a maximum, with its text ("value/maximum").
#pragma once

#include <string>

#include "framework/common/Event.h"
#include "framework/values/IValue.h"

namespace Pelm::Common::Capacity {

template <class T>
class ICapacityTrackable : public virtual Pelm::Common::Values::IValue<T> {
public:
    virtual Pelm::Event<T>& MaxValueChanged() = 0;
    virtual T MaxValue() const = 0;
    virtual std::string ToString() const = 0;
};

}  // namespace Pelm::Common::Capacity
