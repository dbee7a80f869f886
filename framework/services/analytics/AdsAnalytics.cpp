/*
 * Listens to the button's Watched only between OnEnable and OnDisable; a button set after OnEnable
 * is not heard until the next enable.
 */
#include "framework/services/analytics/AdsAnalytics.h"

#include "framework/services/analytics/AnalyticsService.h"

namespace Pelm::Analytics {

void AdsAnalytics::OnEnable() {
    if (_adsWatching) watched_ = _adsWatching->Watched().Subscribe([this](bool isWatched) { OnWatched(isWatched); });
}

void AdsAnalytics::OnDisable() { watched_.Disconnect(); }

void AdsAnalytics::OnWatched(bool isWatched) {
    if (isWatched) {
        AnalyticsService::Track(_adsTotalEvent);
        // With the name "shop" this sends "ads_shop"; an empty name sends the bare prefix.
        AnalyticsService::Track(_beginAdsEvent + _nameEvent);
    } else {
        AnalyticsService::Track(_freeAdsTotalEvent);
        AnalyticsService::Track(_beginFreeAdsEvent + _nameEvent);
    }
}

}  // namespace Pelm::Analytics
