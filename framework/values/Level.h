// The level of an upgradable thing, clamped to its maximum from above only.
// Every write raises, also when the level did not move. The level does not
// watch its maximum: lowering it later leaves a higher level in place.
#pragma once

#include "framework/common/Event.h"
#include "framework/values/IUpgradable.h"
#include "framework/values/PrimitiveValue.h"

namespace Game {

class Level : public virtual IUpgradable {
public:
    Level(int value, int maxValue);
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

    Pelm::Event<int>& ValueChanged() override { return valueChanged_; }
    int Value() const override { return value_; }
    PrimitiveValue& MaxValue() override { return maxValue_; }
    const PrimitiveValue& MaxValue() const override { return maxValue_; }

    void SetValue(int value);
    // A negative step lowers the level.
    void Upgrade(int value) override;
    // Lowers by the step, never below 0.
    void Worsen(int value) override;
    bool IsMax() const { return value_ == maxValue_.Value(); }

private:
    Pelm::EventSource<int> valueChanged_;
    int value_ = 0;
    PrimitiveValue maxValue_;
};

}  // namespace Game
