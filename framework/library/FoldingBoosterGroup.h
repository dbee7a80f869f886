// The older library's summing group. A default group starts with an active
// booster of 1 that it owns; a seeded group starts with the given booster,
// made active.
#pragma once

#include <memory>
#include <vector>

#include "framework/library/Booster.h"
#include "framework/library/BoosterGroupBase.h"

namespace PelmLibrary {

class FoldingBoosterGroup : public BoosterGroupBase {
public:
    FoldingBoosterGroup();
    // The seed stays the caller's.
    explicit FoldingBoosterGroup(Booster& baseValue);

protected:
    double Combine(const std::vector<IBooster*>& boosters) const override;

private:
    std::unique_ptr<Booster> ownedSeed_;
};

}  // namespace PelmLibrary
