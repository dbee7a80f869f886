// A settable int: Set raises only on a change, the Value setter always.
#pragma once

#include "framework/common/Event.h"
#include "framework/values/ISettable.h"

namespace Game {

class PrimitiveValue : public virtual PelmLibrary::ISettable<int> {
public:
    explicit PrimitiveValue(int value);
    PrimitiveValue(const PrimitiveValue&) = delete;
    PrimitiveValue& operator=(const PrimitiveValue&) = delete;

    Pelm::Event<int>& ValueChanged() override { return valueChanged_; }
    int Value() const override { return value_; }
    void SetValue(int value);
    void Set(int value) override;

private:
    Pelm::EventSource<int> valueChanged_;
    int value_;
};

}  // namespace Game
