// The older library's multiplying group: the product of its active members,
// 1 with none.
#pragma once

#include <vector>

#include "framework/boosters/BasicMultiplyBoosterGroup.h"
#include "framework/library/BoosterFamily.h"
#include "framework/library/BoosterGroupBase.h"

namespace PelmLibrary {

class BoosterGroup : public Pelm::Boosters::BasicMultiplyBoosterGroup<BoosterFamily> {};

}  // namespace PelmLibrary
