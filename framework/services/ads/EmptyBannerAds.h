// A banner slot that shows nothing: a load reports a zero size and then the
// slot's load state (Error unless the scene sets another), so the banner
// group moves on to the next network.
#pragma once

#include "framework/services/ads/BannerAds.h"

namespace Pelm::Ads {

class EmptyBannerAds : public BannerAds {
public:
    void Init(bool) override {}
    void Load() override {
        OnLoading(BannerData{0, 0});
        OnLoad();
    }
    void Hide() override {}
    BannerData GetData() const override { return BannerData{0, 0}; }
};

}  // namespace Pelm::Ads
