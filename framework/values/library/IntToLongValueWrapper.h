// The library's int-to-64-bit wrapper: a LongValue that follows an int value
// and raises only when the widened value actually changes.
#pragma once

#include "framework/common/Event.h"
#include "framework/values/IValue.h"
#include "framework/values/library/LongValue.h"

namespace PelmLibrary {

class IntToLongValueWrapper : public LongValue {
public:
    explicit IntToLongValueWrapper(Pelm::Common::Values::IValue<int>& value);

private:
    Pelm::Common::Values::IValue<int>& followed_;
    Pelm::ScopedConnection connection_;
};

}  // namespace PelmLibrary
