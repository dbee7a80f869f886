/*
 * Caches one value combined from a folding and a multiply group, refreshed whenever either reports
 * a change. The inner groups are borrowed or owned, but all later access goes through the raw
 * pointers. The constructors only store the groups; Start subscribes and computes the first value.
 */
#include "framework/boosters/groups/AbstractMixedBoosterGroup.h"

#include <stdexcept>

namespace Pelm::Boosters::Groups {

AbstractMixedBoosterGroup::AbstractMixedBoosterGroup()
    : AbstractMixedBoosterGroup(std::make_unique<Game::FoldingBoosterGroup>(),
                                std::make_unique<Game::MultiplyBoosterGroup>()) {}

AbstractMixedBoosterGroup::AbstractMixedBoosterGroup(Game::FoldingBoosterGroup& folding,
                                                     Game::MultiplyBoosterGroup& multiply)
    : folding_(&folding), multiply_(&multiply) {}

AbstractMixedBoosterGroup::AbstractMixedBoosterGroup(std::unique_ptr<Game::FoldingBoosterGroup> folding,
                                                     std::unique_ptr<Game::MultiplyBoosterGroup> multiply)
    : ownedFolding_(std::move(folding)),
      ownedMultiply_(std::move(multiply)),
      folding_(ownedFolding_.get()),
      multiply_(ownedMultiply_.get()) {
    // Start and Recompute dereference both pointers unchecked, so a single null must throw.
    if (!folding_ || !multiply_) throw std::invalid_argument("A mixed booster group needs both inner groups");
}

AbstractMixedBoosterGroup::~AbstractMixedBoosterGroup() = default;

// Recompute calls the pure virtual Combine, which cannot reach the subclass while this base is
// still being constructed.
void AbstractMixedBoosterGroup::Start() {
    foldingConnection_ = folding_->ValueChanged().Subscribe([this](double) { Recompute(); });
    multiplyConnection_ = multiply_->ValueChanged().Subscribe([this](double) { Recompute(); });
    Recompute();
}

// Only the flag changes: Value keeps the combined number while inactive.
void AbstractMixedBoosterGroup::SetIsActive(bool isActive) {
    isActive_ = isActive;
    activeChanged_.Raise(isActive_);
}

void AbstractMixedBoosterGroup::Recompute() {
    value_ = Combine(folding_->Value(), multiply_->Value());
    valueChanged_.Raise(value_);
}

}  // namespace Pelm::Boosters::Groups
