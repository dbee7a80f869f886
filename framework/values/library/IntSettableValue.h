// An IntValue that can be written through the settable interface.
#pragma once

#include "framework/values/ISettable.h"
#include "framework/values/library/IntValue.h"

namespace PelmLibrary {

class IntSettableValue : public IntValue, public virtual ISettable<int> {
public:
    explicit IntSettableValue(int value);
    // Stores and raises only when the value differs.
    void Set(int value) override { IntValue::Set(value); }
};

}  // namespace PelmLibrary
