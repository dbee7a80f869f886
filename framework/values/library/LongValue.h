// The library's observable 64-bit value: the Value setter always raises, Set
// only on a change.
#pragma once

#include <cstdint>

#include "framework/common/Event.h"
#include "framework/values/IValue.h"

namespace PelmLibrary {

class LongValue : public virtual Pelm::Common::Values::IValue<std::int64_t> {
public:
    explicit LongValue(int value);
    LongValue(const LongValue&) = delete;
    LongValue& operator=(const LongValue&) = delete;

    Pelm::Event<std::int64_t>& ValueChanged() override { return valueChanged_; }
    std::int64_t Value() const override { return value_; }
    void SetValue(std::int64_t value);
    void Set(std::int64_t value);

private:
    Pelm::EventSource<std::int64_t> valueChanged_;
    std::int64_t value_;
};

}  // namespace PelmLibrary
