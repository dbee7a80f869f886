/*
 * Each constructor passes its groups to the base, then calls Start, whose first value needs this
 * class's Combine. A sum of 1.5 and a product of 2 give 3.
 */
#include "framework/boosters/groups/MixedBoosterGroup.h"

namespace Pelm::Boosters::Groups {

// The default groups stand at 1 each, so the result starts at 1.
MixedBoosterGroup::MixedBoosterGroup() { Start(); }

MixedBoosterGroup::MixedBoosterGroup(Game::FoldingBoosterGroup& foldingBoosterGroup,
                                     Game::MultiplyBoosterGroup& multiplyBoosterGroup)
    : AbstractMixedBoosterGroup(foldingBoosterGroup, multiplyBoosterGroup) {
    Start();
}

MixedBoosterGroup::MixedBoosterGroup(std::unique_ptr<Game::FoldingBoosterGroup> foldingBoosterGroup,
                                     std::unique_ptr<Game::MultiplyBoosterGroup> multiplyBoosterGroup)
    : AbstractMixedBoosterGroup(std::move(foldingBoosterGroup), std::move(multiplyBoosterGroup)) {
    Start();
}

}  // namespace Pelm::Boosters::Groups
