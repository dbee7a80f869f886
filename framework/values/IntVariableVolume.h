// An int kept between a minimum and a maximum (see BasicVariableVolume).
#pragma once

#include "framework/values/BasicVariableVolume.h"

namespace Game {

class IntVariableVolume : public BasicVariableVolume<int> {
public:
    using BasicVariableVolume<int>::BasicVariableVolume;
};

}  // namespace Game
