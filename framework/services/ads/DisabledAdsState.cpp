#include "framework/services/ads/DisabledAdsState.h"

#include "framework/services/ads/DisabledAds.h"

namespace Pelm::Ads::Disabling {

void DisabledAdsState::Awake() {
    DisabledAds* disabledAds = DisabledAds::Instance();
    if (!disabledAds) return;  // the store model is not built: nothing to follow
    SetIsOn(disabledAds->IsPurchased());
    if (disabledAds->IsPurchased()) return;
    purchased_ = disabledAds->Purchased().Subscribe([this, disabledAds] {
        purchased_.Disconnect();
        SetIsOn(disabledAds->IsPurchased());
    });
}

}  // namespace Pelm::Ads::Disabling
