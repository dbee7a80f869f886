// The base of the scene's rewarded-ad buttons: an on/off state that reports Watched.
#pragma once

#include "framework/ui/ads/IAdsWatching.h"
#include "framework/ui/switches/State.h"

namespace Pelm::Ads::UI {

class AdsWatching : public Pelm::Switches::Common::State, public IAdsWatching {};

}  // namespace Pelm::Ads::UI
