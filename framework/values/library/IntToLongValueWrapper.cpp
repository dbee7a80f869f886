/*
 * Subscribes to the int, then copies its current value, since the subscription reports only later
 * changes.
 */
#include "framework/values/library/IntToLongValueWrapper.h"

namespace PelmLibrary {

IntToLongValueWrapper::IntToLongValueWrapper(Pelm::Common::Values::IValue<int>& value)
    : LongValue(0), followed_(value) {
    connection_ = followed_.ValueChanged().Subscribe([this](int v) { Set(v); });
    Set(followed_.Value());
}

}  // namespace PelmLibrary
