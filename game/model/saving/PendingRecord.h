// The save slice of a model part that is not in the game yet: its key is
// written as an empty object and what a file holds there is not read. The
// part's own fields replace the placeholder when the part joins the model.
#pragma once

#include "engine/data/Record.h"

#define ISLE_PENDING_RECORD(Type)                                                                 \
    [[maybe_unused]] constexpr const char* IsleRecordName(const Type*) noexcept { return #Type; } \
    template <class IsleVisitor>                                                                  \
    void IsleVisitFields(const Type&, IsleVisitor&&) {}                                           \
    template <class IsleVisitor>                                                                  \
    void IsleVisitFields(Type&, IsleVisitor&&) {}                                                 \
    static_assert(true, "")
