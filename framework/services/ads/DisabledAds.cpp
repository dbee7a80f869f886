/*
 * Restores the ad-free state from its saved data and gives it back for saving.
 */
#include "framework/services/ads/DisabledAds.h"

namespace Pelm::Ads::Disabling {

DisabledAds::DisabledAds(const DisabledAdsStateData& data)
    : isPurchased_(data.IsPurchased), adsCoupons_(data.AdsCouponsCount) {
    // Registered last, when the members already hold the saved values.
    SetInstance(this);
}

void DisabledAds::Purchase() {
    // Set before the event, because DisabledAdsState reads IsPurchased() in its handler.
    isPurchased_ = true;
    purchased_.Raise();
}

DisabledAdsStateData DisabledAds::GetStateData() const {
    return DisabledAdsStateData{isPurchased_, adsCoupons_.Value()};
}

}  // namespace Pelm::Ads::Disabling
