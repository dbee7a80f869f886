#include "game/model/saving/SavingAfterRewardAds.h"

#include "game/model/saving/SavingGame.h"

namespace Game::Saving {

void SavingAfterRewardAds::AdvertisementsOnRewardAdsReceived() {
    if (Core::Saving::SavingGame* saver = Core::Saving::SavingGame::Instance()) saver->Save(false);
}

}  // namespace Game::Saving
