// An increment presented as a booster: the value follows the increment
// whether active or not, and it stays inactive until its owner activates it.
#pragma once

#include "framework/boosters/Booster.h"
#include "framework/common/Event.h"
#include "framework/values/increments/IIncrement.h"

namespace Game {

class IncrementalBooster : public Booster {
public:
    explicit IncrementalBooster(IIncrement<double>& increment);

    IIncrement<double>& Increment() const { return increment_; }

private:
    IIncrement<double>& increment_;
    Pelm::ScopedConnection connection_;
};

}  // namespace Game
