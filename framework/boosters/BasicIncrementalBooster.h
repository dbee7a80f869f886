// An increment presented as a booster of either booster family: the value
// follows the increment whether active or not, and it stays inactive until
// its owner activates it.
#pragma once

#include "framework/common/Event.h"
#include "framework/values/increments/IIncrement.h"

namespace Pelm::Boosters {

template <class TFamily>
class BasicIncrementalBooster : public TFamily::Booster {
public:
    explicit BasicIncrementalBooster(Game::IIncrement<double>& increment)
        : TFamily::Booster(1, false), increment_(increment) {
        connection_ = increment_.ValueChanged().Subscribe([this](double v) { this->SetValue(v); });
        this->SetValue(increment_.Value());
    }

    Game::IIncrement<double>& Increment() const { return increment_; }

private:
    Game::IIncrement<double>& increment_;
    Pelm::ScopedConnection connection_;  // released on destruction
};

}  // namespace Pelm::Boosters
