/*
 * Turns changes of the coupon count into a yes-or-no availability that is raised only when it
 * flips.
 */
#include "framework/services/ads/AdsCoupons.h"

namespace Pelm::Ads::Disabling {

AdsCoupons::AdsCoupons(int count) : Game::IntCurrency(count) {
    ValueChanged().SubscribeForever([this](int value) { SetIsAvailable(value != 0); });
    // Covers the starting count, which the base class set before the subscription existed.
    SetIsAvailable(Value() != 0);
}

void AdsCoupons::SetIsAvailable(bool isAvailable) {
    // Going from 3 to 2 stops here; going from 1 to 0 raises false.
    if (_isAvailable == isAvailable) return;
    _isAvailable = isAvailable;
    availableChanged_.Raise(isAvailable);
}

}  // namespace Pelm::Ads::Disabling
