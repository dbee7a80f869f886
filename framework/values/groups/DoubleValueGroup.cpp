/*
 * Combines member values through the supplied rule and caches the result, which stays 0 until the
 * first Recalculate. Int members are wrapped as doubles and then take the same path as the others.
 */
#include "framework/values/groups/DoubleValueGroup.h"

#include <stdexcept>

namespace Pelm::Common::Values::Groups {

DoubleValueGroup::DoubleValueGroup(std::unique_ptr<MatchGroup::IMatchGroup<double>> matchGroup)
    : matchGroup_(std::move(matchGroup)) {
    if (!matchGroup_) throw std::invalid_argument("DoubleValueGroup needs a match group");
}

DoubleValueGroup& DoubleValueGroup::Add(IValue<double>& value, bool isRecalculate) {
    values_.push_back(&value);
    connections_.emplace_back(value.ValueChanged().Subscribe([this](double) { Recalculate(); }));
    if (isRecalculate) Recalculate();
    return *this;
}

DoubleValueGroup& DoubleValueGroup::Add(IValue<int>& value, bool isRecalculate) {
    // Held by unique_ptr so the wrapper keeps its address when this vector grows; values_ stores a
    // raw pointer to it.
    wrappers_.push_back(std::make_unique<Wrappers::IntToDoubleValueWrapper>(value));
    return Add(*wrappers_.back(), isRecalculate);
}

void DoubleValueGroup::Recalculate() {
    value_ = matchGroup_->Recalculate(values_);
    valueChanged_.Raise(value_);
}

}  // namespace Pelm::Common::Values::Groups
