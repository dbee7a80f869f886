// Boosters combined into one; a group is a booster itself, so groups nest.
#pragma once

#include "framework/boosters/IBooster.h"

namespace Game {

class IBoosterGroup : public virtual IBooster {
public:
    // Members are referenced, never owned.
    virtual void Add(IBooster& booster) = 0;
    virtual void Remove(IBooster& booster) = 0;
};

}  // namespace Game
