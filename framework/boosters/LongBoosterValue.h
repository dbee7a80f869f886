// A 64-bit base value times a booster group, truncated toward zero; out of
// range products saturate and NaN gives 0.
#pragma once

#include <cstdint>

#include "framework/boosters/BasicIntegerBoosterValue.h"
#include "framework/boosters/BoosterFamily.h"
#include "framework/boosters/IBoosterGroup.h"
#include "framework/common/Event.h"
#include "framework/values/IValue.h"

namespace Game {

class LongBoosterValue
    : public Pelm::Boosters::BasicIntegerBoosterValue<BoosterFamily, std::int64_t,
                                                      Pelm::Common::Values::IValue<std::int64_t>> {
public:
    using BasicIntegerBoosterValue::BasicIntegerBoosterValue;
};

}  // namespace Game
