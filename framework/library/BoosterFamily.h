// The older library's booster family as the shared booster templates see it:
// its own interfaces and the classes the templates build on.
#pragma once

#include "framework/library/IBooster.h"
#include "framework/library/IBoosterGroup.h"

namespace PelmLibrary {

class Booster;
class BoosterGroupBase;

struct BoosterFamily {
    using IBooster = PelmLibrary::IBooster;
    using IBoosterGroup = PelmLibrary::IBoosterGroup;
    using Booster = PelmLibrary::Booster;
    using BoosterGroupBase = PelmLibrary::BoosterGroupBase;
};

}  // namespace PelmLibrary
