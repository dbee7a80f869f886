/*
 * Mirrors an int as a double, storing each new number before raising.
 */
#include "framework/values/wrappers/IntToDoubleValueWrapper.h"

namespace Pelm::Common::Values::Wrappers {

IntToDoubleValueWrapper::IntToDoubleValueWrapper(IValue<int>& value) {
    connection_ = value.ValueChanged().Subscribe([this](int v) {
        value_ = v;
        valueChanged_.Raise(value_);
    });
    // The initial copy raises no event.
    value_ = value.Value();
}

}  // namespace Pelm::Common::Values::Wrappers
