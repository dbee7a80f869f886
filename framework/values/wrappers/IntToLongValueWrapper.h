// Republishes an int value as a 64-bit one, raising on every change it hears.
#pragma once

#include <cstdint>

#include "framework/common/Event.h"
#include "framework/values/IValue.h"

namespace Pelm::Common::Values::Wrappers {

class IntToLongValueWrapper : public virtual IValue<std::int64_t> {
public:
    explicit IntToLongValueWrapper(IValue<int>& value);
    IntToLongValueWrapper(const IntToLongValueWrapper&) = delete;
    IntToLongValueWrapper& operator=(const IntToLongValueWrapper&) = delete;

    Pelm::Event<std::int64_t>& ValueChanged() override { return valueChanged_; }
    std::int64_t Value() const override { return value_; }

private:
    Pelm::EventSource<std::int64_t> valueChanged_;
    std::int64_t value_ = 0;
    Pelm::ScopedConnection connection_;
};

}  // namespace Pelm::Common::Values::Wrappers
