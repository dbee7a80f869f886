// A scene flag that is on exactly while ads are purchased off.
#pragma once

#include "framework/common/Event.h"
#include "framework/ui/switches/State.h"

namespace Pelm::Ads::Disabling {

class DisabledAdsState : public Pelm::Switches::Common::State {
public:
    void Awake() override;

private:
    Pelm::ScopedConnection purchased_;
};

}  // namespace Pelm::Ads::Disabling
