// A 64-bit amount kept between a minimum and a maximum (see BasicVariableVolume).
#pragma once

#include <cstdint>

#include "framework/values/BasicVariableVolume.h"

namespace Game {

class VariableVolume : public BasicVariableVolume<std::int64_t> {
public:
    using BasicVariableVolume<std::int64_t>::BasicVariableVolume;
};

}  // namespace Game
