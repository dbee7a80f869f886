// An increment presented as a booster of the older library: the value follows
// the increment whether active or not, and it stays inactive until its owner
// activates it.
#pragma once

#include "framework/common/Event.h"
#include "framework/library/Booster.h"
#include "framework/values/increments/IIncrement.h"

namespace PelmLibrary {

class IncrementalBooster : public Booster {
public:
    explicit IncrementalBooster(Game::IIncrement<double>& increment);

    Game::IIncrement<double>& Increment() const { return increment_; }

private:
    Game::IIncrement<double>& increment_;
    Pelm::ScopedConnection connection_;  // released on destruction
};

}  // namespace PelmLibrary
