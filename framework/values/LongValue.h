// The model's observable 64-bit amount. Every write raises; Add raises the
// new value and then the amount added, with no sign check.
#pragma once

#include <cstdint>

#include "framework/common/Event.h"
#include "framework/values/IAdditive.h"
#include "framework/values/ISettable.h"

namespace Game {

class LongValue : public virtual PelmLibrary::ISettable<std::int64_t>,
                  public virtual Pelm::Primitive::Interfaces::IAdditive<std::int64_t> {
public:
    explicit LongValue(std::int64_t value);
    LongValue(const LongValue&) = delete;
    LongValue& operator=(const LongValue&) = delete;

    Pelm::Event<std::int64_t>& ValueChanged() override { return valueChanged_; }
    Pelm::Event<std::int64_t>& Added() override { return added_; }
    std::int64_t Value() const override { return value_; }
    // Also the Value setter.
    void Set(std::int64_t value) override;
    void SetValue(std::int64_t value) { Set(value); }
    // Saturates at the 64-bit range.
    void Add(std::int64_t amount) override;

private:
    Pelm::EventSource<std::int64_t> valueChanged_;
    Pelm::EventSource<std::int64_t> added_;
    std::int64_t value_;
};

}  // namespace Game
