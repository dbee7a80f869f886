/*
 * Holds a subscription to the reward event between OnEnable and OnDisable. The saver is looked up
 * when the event arrives, and without one the event has no effect.
 */
#include "game/model/saving/SavingAfterRewardAds.h"

#include "game/model/saving/SavingGame.h"

namespace Game::Saving {

void SavingAfterRewardAds::Awake() {
    if (!_advertisements) _advertisements = Pelm::Ads::Advertisements::Instance();
}

void SavingAfterRewardAds::OnEnable() {
    // Looked up again for a service that did not exist yet at Awake.
    if (!_advertisements) _advertisements = Pelm::Ads::Advertisements::Instance();
    Pelm::Ads::RewardAdsGroup* rewardAds = _advertisements ? _advertisements->RewardAds() : nullptr;
    if (rewardAds)
        received_ = rewardAds->RewardAdsReceived().Subscribe([this] { AdvertisementsOnRewardAdsReceived(); });
}

void SavingAfterRewardAds::OnDisable() {
    received_.Disconnect();
}

void SavingAfterRewardAds::AdvertisementsOnRewardAdsReceived() {
    if (Core::Saving::SavingGame* saver = Core::Saving::SavingGame::Instance()) saver->Save(false);
}

}  // namespace Game::Saving
