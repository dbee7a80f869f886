// Whether full-screen ads may run; the store turns it off at the first purchase.
#pragma once

#include "framework/common/Event.h"

namespace Pelm::Ads {

class FullScreenAdState {
public:
    Pelm::Event<bool>& ActiveChanged() { return activeChanged_; }
    bool IsActive() const { return _isActive; }
    // Raises ActiveChanged only on a change.
    void SetIsActive(bool isActive) {
        if (_isActive == isActive) return;
        _isActive = isActive;
        activeChanged_.Raise(isActive);
    }

private:
    Pelm::EventSource<bool> activeChanged_;
    bool _isActive = true;
};

}  // namespace Pelm::Ads
