// Requests a save when the advertising service reports that a rewarded video
// has paid out, so the reward reaches the files at the end of that frame. It
// listens while enabled.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "framework/common/Event.h"
#include "framework/services/ads/Advertisements.h"

namespace Game::Saving {

class SavingAfterRewardAds : public Engine::Behaviour {
public:
    void AdvertisementsOnRewardAdsReceived();

    // Scene setup; an unset service is looked up at creation.
    void SetAdvertisements(Pelm::Ads::Advertisements* advertisements) { _advertisements = advertisements; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Pelm::Ads::Advertisements> _advertisements;
    Pelm::ScopedConnection received_;
};

}  // namespace Game::Saving
