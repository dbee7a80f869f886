// Ad coupons: each one stands in for one rewarded video. The game grants none
// itself; they come only from saved data.
#pragma once

#include "framework/common/Event.h"
#include "framework/values/currencies/IntCurrency.h"

namespace Pelm::Ads::Disabling {

class AdsCoupons : public Game::IntCurrency {
public:
    explicit AdsCoupons(int count);

    // Raised when the count goes from 0 to more, or back to 0.
    Pelm::Event<bool>& AvailableChanged() { return availableChanged_; }
    bool IsAvailable() const { return _isAvailable; }

private:
    void SetIsAvailable(bool isAvailable);

    Pelm::EventSource<bool> availableChanged_;
    bool _isAvailable = false;
};

}  // namespace Pelm::Ads::Disabling
