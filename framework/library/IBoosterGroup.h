// Boosters combined into one; a group is a booster itself, so groups nest.
#pragma once

#include "framework/library/IBooster.h"

namespace PelmLibrary {

class IBoosterGroup : public virtual IBooster {
public:
    // Members are referenced, never owned.
    virtual void Add(IBooster& booster) = 0;
    virtual void Remove(IBooster& booster) = 0;
};

}  // namespace PelmLibrary
