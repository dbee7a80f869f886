// The ad removal as the store's save record holds it.
#pragma once

#include "engine/data/Record.h"

namespace Pelm::Ads::Disabling {

struct DisabledAdsStateData {
    bool IsPurchased = false;
    int AdsCouponsCount = 0;
};
ISLE_RECORD(DisabledAdsStateData, IsPurchased, AdsCouponsCount);

}  // namespace Pelm::Ads::Disabling
