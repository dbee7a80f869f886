// Follows the banner group and reads the banner's size whenever it loads. It
// moves nothing on screen and never turns itself on.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "framework/common/Event.h"
#include "framework/services/ads/BannerAdsGroup.h"
#include "framework/services/ads/BannerData.h"

namespace Pelm::Ads::UI {

class SafeAreaOffsetBanner : public Engine::Behaviour {
public:
    Pelm::Event<bool>& ActiveChanged() { return activeChanged_; }
    bool IsActive() const { return isActive_; }
    // The size read at the last load.
    BannerData Banner() const { return bannerData_; }

    void Awake() override;
    void OnDestroy() override;

private:
    Pelm::EventSource<bool> activeChanged_;
    bool isActive_ = false;
    Engine::Ref<BannerAdsGroup> _bannerGroupAds;
    BannerData bannerData_;
    Pelm::ScopedConnection loaded_;
    Pelm::ScopedConnection loading_;
};

}  // namespace Pelm::Ads::UI
