// Turns a rewarded-ad button's Watched into analytics events: one total and
// one named after the scene's event name, for watched and for free rewards.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "framework/common/Event.h"
#include "framework/ui/ads/AdsWatching.h"

namespace Pelm::Analytics {

class AdsAnalytics : public Engine::Behaviour {
public:
    static inline const std::string _adsTotalEvent = "ads_total_watched";
    static inline const std::string _freeAdsTotalEvent = "free_ads_total_watched";
    static inline const std::string _beginAdsEvent = "ads_";
    static inline const std::string _beginFreeAdsEvent = "free_ads_";

    // Scene setup.
    void SetAdsWatching(Pelm::Ads::UI::AdsWatching* adsWatching) { _adsWatching = adsWatching; }
    void SetNameEvent(std::string nameEvent) { _nameEvent = std::move(nameEvent); }

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnWatched(bool isWatched);

    Engine::Ref<Pelm::Ads::UI::AdsWatching> _adsWatching;
    std::string _nameEvent;
    Pelm::ScopedConnection watched_;
};

}  // namespace Pelm::Analytics
