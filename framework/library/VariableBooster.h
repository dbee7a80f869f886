// A booster that mirrors another booster's value (not its active flag) and
// stays active itself; the mirrored booster can be swapped.
#pragma once

#include "framework/common/Event.h"
#include "framework/library/Booster.h"

namespace PelmLibrary {

class VariableBooster : public Booster {
public:
    explicit VariableBooster(IBooster& booster);

    void SetBooster(IBooster& booster);

private:
    IBooster* booster_ = nullptr;
    Pelm::ScopedConnection connection_;
};

}  // namespace PelmLibrary
