/*
 * Reruns the match group over all members whenever one of them raises, and publishes the result
 * through Set.
 */
#include "framework/values/library/IntValueGroup.h"

#include <stdexcept>

namespace PelmLibrary {

IntValueGroup::IntValueGroup(
    std::unique_ptr<Pelm::Common::Values::Groups::MatchGroup::IMatchGroup<int>> matchGroup)
    : IntValue(0), matchGroup_(std::move(matchGroup)) {
    if (!matchGroup_) throw std::invalid_argument("IntValueGroup needs a match group");
}

IntValueGroup& IntValueGroup::Add(Pelm::Common::Values::IValue<int>& value, bool isRecalculate) {
    values_.push_back(&value);
    connections_.emplace_back(value.ValueChanged().Subscribe([this](int) { Recalculate(); }));
    // Without this the group keeps its old result until a member raises or Recalculate is called.
    if (isRecalculate) Recalculate();
    return *this;
}

void IntValueGroup::Recalculate() { Set(matchGroup_->Recalculate(values_)); }

}  // namespace PelmLibrary
