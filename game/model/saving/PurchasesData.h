// The store's save slice. Only the ad removal is here so far; the store's
// offers add their slices when the store joins the model.
#pragma once

#include "engine/data/Record.h"
#include "framework/services/ads/DisabledAdsStateData.h"

namespace Game::Data {

struct PurchasesData {
    Pelm::Ads::Disabling::DisabledAdsStateData DisabledAds;
};
ISLE_RECORD(PurchasesData, DisabledAds);

}  // namespace Game::Data
