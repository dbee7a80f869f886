// Level tracking shared by the increments. The value is cached and moved on
// each level event. Until the level first becomes non-zero the increment is
// "before its first level"; the first non-zero level sets the first-level
// value, then the level step moves from there. Both run in one handler, the
// first-level part first, also when an increment is armed again after its
// level went back to 0, so the value always lands on the new level's value.
#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/core/Numbers.h"
#include "framework/common/Event.h"
#include "framework/values/IUpgradable.h"
#include "framework/values/increments/IIncrement.h"

namespace Game {

template <class T>
class IncrementBase : public virtual IIncrement<T> {
public:
    IncrementBase(const IncrementBase&) = delete;
    IncrementBase& operator=(const IncrementBase&) = delete;

    Pelm::Event<T>& ValueChanged() override { return valueChanged_; }
    T Value() const override { return value_; }
    int Level() const override { return level_; }

protected:
    explicit IncrementBase(IUpgradable& upgradable) : upgradable_(upgradable) {}

    // Called at the end of the subclass constructor, once its parameters are stored.
    void StartTracking() {
        const int current = upgradable_.Value();
        firstLevelArmed_ = current == 0;
        if (!firstLevelArmed_) FirstLevelStep();
        connection_ = upgradable_.ValueChanged().Subscribe([this](int level) { OnLevelChanged(level); });
        OnLevelChanged(current);
    }

    // Sets Level to 1 and the value to the first level's, without an event.
    virtual void FirstLevelStep() = 0;
    // Moves Level and the value to the given level; the base raises afterwards.
    virtual void LevelStep(int level) = 0;

    // The next rise above level 0 starts the series anew.
    void ArmFirstLevel() { firstLevelArmed_ = true; }

    // The shared clamp of the affordable count.
    int ClampCount(int count) const {
        const int left = Engine::SaturatingSub(upgradable_.MaxValue().Value(), upgradable_.Value());
        return count > left ? left : std::max(count, 1);
    }

    IUpgradable& upgradable_;
    T value_{};
    int level_ = 0;

private:
    void OnLevelChanged(int level) {
        if (firstLevelArmed_ && level != 0) {
            firstLevelArmed_ = false;
            FirstLevelStep();
        }
        LevelStep(level);
        valueChanged_.Raise(value_);
    }

    Pelm::EventSource<T> valueChanged_;
    bool firstLevelArmed_ = false;
    Pelm::ScopedConnection connection_;
};

}  // namespace Game
