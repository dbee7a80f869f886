// Requests a save when the advertising service reports a rewarded ad. It is
// attached to the service's reward event when the advertising service joins
// the game.
#pragma once

#include "engine/scene/Component.h"

namespace Game::Saving {

class SavingAfterRewardAds : public Engine::Behaviour {
public:
    void AdvertisementsOnRewardAdsReceived();
};

}  // namespace Game::Saving
