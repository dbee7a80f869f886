/*
 * Turns sum times product into the factor left after a capped reduction; each constructor calls
 * Start in its body, where this Combine can be reached.
 */
#include "framework/boosters/groups/ReverseMixedBoosterGroup.h"

namespace Pelm::Boosters::Groups {

namespace {
constexpr double kMaxReduction = 0.99;
}

// The default groups give a reduction of 1, which the cap cuts to 0.99, so the factor starts near
// 0.01.
ReverseMixedBoosterGroup::ReverseMixedBoosterGroup() { Start(); }

ReverseMixedBoosterGroup::ReverseMixedBoosterGroup(Game::FoldingBoosterGroup& foldingBoosterGroup,
                                                   Game::MultiplyBoosterGroup& multiplyBoosterGroup)
    : AbstractMixedBoosterGroup(foldingBoosterGroup, multiplyBoosterGroup) {
    Start();
}

ReverseMixedBoosterGroup::ReverseMixedBoosterGroup(std::unique_ptr<Game::FoldingBoosterGroup> foldingBoosterGroup,
                                                   std::unique_ptr<Game::MultiplyBoosterGroup> multiplyBoosterGroup)
    : AbstractMixedBoosterGroup(std::move(foldingBoosterGroup), std::move(multiplyBoosterGroup)) {
    Start();
}

double ReverseMixedBoosterGroup::Combine(double folding, double multiply) const {
    const double reduction = folding * multiply;
    // A reduction of 0.5 leaves 0.5. NaN fails the comparison and takes the cap.
    return 1 - (reduction <= kMaxReduction ? reduction : kMaxReduction);
}

}  // namespace Pelm::Boosters::Groups
