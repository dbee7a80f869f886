// A value that follows a level (a price, a bonus, a target), with the
// bulk-purchase questions the screens ask of it.
#pragma once

#include "framework/values/IValue.h"

namespace Game {

template <class T>
class IIncrement : public virtual Pelm::Common::Values::IValue<T> {
public:
    // The level the current value belongs to.
    virtual int Level() const = 0;
    // The value at level count, whatever the current level.
    virtual T GetValueForCount(int count) const = 0;
    // The price of the next count levels, starting with the current value.
    virtual T GetSumValueForNextCount(int count) const = 0;
    // How many further levels the budget buys, clamped to the levels left;
    // at least 1 below the maximum, so the screens can show one level's price.
    virtual int GetCountIterationForValue(double value) const = 0;
};

}  // namespace Game
