// The ad-free state (product "disable.ads"): the purchase, the coupons and the
// full-screen ad switch. Built by the store model from its save record; it
// registers itself as the plain singleton.
#pragma once

#include <string>

#include "framework/common/Event.h"
#include "framework/common/Singleton.h"
#include "framework/services/ads/AdsCoupons.h"
#include "framework/services/ads/DisabledAdsStateData.h"
#include "framework/services/ads/FullScreenAdState.h"

namespace Pelm::Ads::Disabling {

class DisabledAds : public Pelm::Common::Singleton<DisabledAds> {
public:
    static inline const std::string ProductId = "disable.ads";

    explicit DisabledAds(const DisabledAdsStateData& data);
    DisabledAds(const DisabledAds&) = delete;
    DisabledAds& operator=(const DisabledAds&) = delete;

    // Raised on every Purchase call.
    Pelm::Event<>& Purchased() { return purchased_; }
    bool IsPurchased() const { return isPurchased_; }
    Pelm::Ads::FullScreenAdState& FullScreenAdState() { return fullScreenAdState_; }
    ::Pelm::Ads::Disabling::AdsCoupons& AdsCoupons() { return adsCoupons_; }

    void Purchase();
    DisabledAdsStateData GetStateData() const;

private:
    Pelm::EventSource<> purchased_;
    bool isPurchased_ = false;
    Pelm::Ads::FullScreenAdState fullScreenAdState_;
    ::Pelm::Ads::Disabling::AdsCoupons adsCoupons_;
};

}  // namespace Pelm::Ads::Disabling
