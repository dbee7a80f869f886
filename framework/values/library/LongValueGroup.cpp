/*
 * Multiplies all members again whenever one raises; int members join through a widening wrapper.
 */
#include "framework/values/library/LongValueGroup.h"

#include "engine/core/Numbers.h"

namespace PelmLibrary {

LongValueGroup::LongValueGroup() : LongValue(0) {}

void LongValueGroup::Add(Pelm::Common::Values::IValue<std::int64_t>& value) {
    values_.push_back(&value);
    connections_.emplace_back(value.ValueChanged().Subscribe([this](std::int64_t) { Recalculate(); }));
    Recalculate();
}

void LongValueGroup::Add(Pelm::Common::Values::IValue<int>& value) {
    // Held by unique_ptr, so the pointer kept in values_ stays valid when wrappers_ grows.
    wrappers_.push_back(std::make_unique<IntToLongValueWrapper>(value));
    Add(*wrappers_.back());
}

void LongValueGroup::Recalculate() {
    // Members 3 and 4 give 1 x 3 x 4 = 12.
    std::int64_t product = values_.empty() ? 0 : 1;
    for (const auto* v : values_) product = Engine::SaturatingMul(product, v->Value());
    Set(product);
}

}  // namespace PelmLibrary
