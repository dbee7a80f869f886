/*
 * Forwards each int change as a 64-bit one, storing it first so Value() already matches when
 * listeners run.
 */
#include "framework/values/wrappers/IntToLongValueWrapper.h"

namespace Pelm::Common::Values::Wrappers {

IntToLongValueWrapper::IntToLongValueWrapper(IValue<int>& value) {
    connection_ = value.ValueChanged().Subscribe([this](int v) {
        value_ = v;
        valueChanged_.Raise(value_);
    });
    value_ = value.Value();
}

}  // namespace Pelm::Common::Values::Wrappers
