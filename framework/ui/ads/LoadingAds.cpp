/*
 * Shows and hides the overlay object; the close button and other callers share Close, which hides
 * it before raising Closed, so handlers already find IsOpen false.
 */
#include "framework/ui/ads/LoadingAds.h"

namespace Pelm::Ads::UI {

void LoadingAds::Awake() {
    if (_closeButton) closeClicked_ = _closeButton->onClick().Subscribe([this] { Close(); });
}

void LoadingAds::Open() {
    if (_parent) _parent->SetActive(true);
}

void LoadingAds::Close() {
    if (_parent) _parent->SetActive(false);
    closed_.Raise();
}

}  // namespace Pelm::Ads::UI
