// One ad network of the scene's list: its banner and its rewarded videos.
#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "framework/services/ads/BannerAds.h"

namespace Pelm::Ads {

class AdsNetwork : public Engine::Behaviour {
public:
    virtual BannerAds* Banner() const = 0;
    virtual void Init(bool isTestMode) = 0;
    virtual bool IsReadyRewardAds() const = 0;
    // True when this network took the show; the callback runs when the reward is due.
    virtual bool ShowRewardAds(std::function<void()> callback) = 0;
};

}  // namespace Pelm::Ads
