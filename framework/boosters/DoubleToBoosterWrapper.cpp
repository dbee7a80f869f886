/*
 * Forwards the wrapped value's changes and keeps a separate active flag.
 */
#include "framework/boosters/DoubleToBoosterWrapper.h"

namespace Pelm::Boosters {

DoubleToBoosterWrapper::DoubleToBoosterWrapper(Pelm::Common::Values::IValue<double>& value) : value_(value) {
    // The event's argument is ignored; listeners get the wrapped value as it reads now.
    connection_ = value_.ValueChanged().Subscribe([this](double) { valueChanged_.Raise(value_.Value()); });
}

void DoubleToBoosterWrapper::SetIsActive(bool isActive) {
    if (isActive == isActive_) return;
    isActive_ = isActive;
    activeChanged_.Raise(isActive_);
}

}  // namespace Pelm::Boosters
