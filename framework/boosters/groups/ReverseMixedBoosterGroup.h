// A reduction factor: 1 - (sum x product), never below 0.01, so a reduction
// can approach but not reach everything; a negative product gives a factor
// above 1.
#pragma once

#include <memory>

#include "framework/boosters/groups/AbstractMixedBoosterGroup.h"

namespace Pelm::Boosters::Groups {

class ReverseMixedBoosterGroup : public AbstractMixedBoosterGroup {
public:
    ReverseMixedBoosterGroup();
    ReverseMixedBoosterGroup(Game::FoldingBoosterGroup& foldingBoosterGroup,
                             Game::MultiplyBoosterGroup& multiplyBoosterGroup);
    ReverseMixedBoosterGroup(std::unique_ptr<Game::FoldingBoosterGroup> foldingBoosterGroup,
                             std::unique_ptr<Game::MultiplyBoosterGroup> multiplyBoosterGroup);

protected:
    double Combine(double folding, double multiply) const override;
};

}  // namespace Pelm::Boosters::Groups
