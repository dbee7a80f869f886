// What every rewarded-ad button reports: Watched(true) when a video paid out,
// Watched(false) when the reward came without one (ads bought off, a coupon).
#pragma once

#include "framework/common/Event.h"

namespace Pelm::Ads::UI {

class IAdsWatching {
public:
    virtual ~IAdsWatching() = default;
    virtual Pelm::Event<bool>& Watched() = 0;
};

}  // namespace Pelm::Ads::UI
