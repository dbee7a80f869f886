// The int flavour of LongBoosterValue: a settable int base times a booster
// group, computed in double and truncated toward zero; out-of-range products
// saturate and NaN gives 0.
#pragma once

#include "framework/boosters/BasicIntegerBoosterValue.h"
#include "framework/common/Event.h"
#include "framework/library/BoosterFamily.h"
#include "framework/library/IBoosterGroup.h"
#include "framework/values/ISettable.h"

namespace PelmLibrary {

class IntBoosterValue : public Pelm::Boosters::BasicIntegerBoosterValue<BoosterFamily, int, ISettable<int>> {
public:
    using BasicIntegerBoosterValue::BasicIntegerBoosterValue;
};

}  // namespace PelmLibrary
