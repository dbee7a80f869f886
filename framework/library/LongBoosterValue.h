// A settable 64-bit base value times a booster group of the older library,
// computed in double and truncated toward zero; out-of-range products
// saturate and NaN gives 0.
#pragma once

#include <cstdint>

#include "framework/boosters/BasicIntegerBoosterValue.h"
#include "framework/common/Event.h"
#include "framework/library/BoosterFamily.h"
#include "framework/library/IBoosterGroup.h"
#include "framework/values/ISettable.h"

namespace PelmLibrary {

class LongBoosterValue
    : public Pelm::Boosters::BasicIntegerBoosterValue<BoosterFamily, std::int64_t, ISettable<std::int64_t>> {
public:
    using BasicIntegerBoosterValue::BasicIntegerBoosterValue;
};

}  // namespace PelmLibrary
