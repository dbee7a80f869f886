// Sum of the folding part times the product of the multiply part.
#pragma once

#include <memory>

#include "framework/boosters/groups/AbstractMixedBoosterGroup.h"

namespace Pelm::Boosters::Groups {

class MixedBoosterGroup : public AbstractMixedBoosterGroup {
public:
    MixedBoosterGroup();
    MixedBoosterGroup(Game::FoldingBoosterGroup& foldingBoosterGroup, Game::MultiplyBoosterGroup& multiplyBoosterGroup);
    MixedBoosterGroup(std::unique_ptr<Game::FoldingBoosterGroup> foldingBoosterGroup,
                      std::unique_ptr<Game::MultiplyBoosterGroup> multiplyBoosterGroup);

protected:
    double Combine(double folding, double multiply) const override { return folding * multiply; }
};

}  // namespace Pelm::Boosters::Groups
