/*
 * Hands the scene's test-mode flag to the networks, then the rewarded group.
 */
#include "framework/services/ads/Advertisements.h"

namespace Pelm::Ads {

void Advertisements::OnAwake() {
    if (_adsNetworks) _adsNetworks->Init(_isTestMode);
    if (_rewardAdsGroup) _rewardAdsGroup->Init(_isTestMode);
}

}  // namespace Pelm::Ads
