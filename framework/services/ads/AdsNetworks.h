// The scene's ordered list of ad networks; earlier networks are asked first.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "framework/services/ads/AdsNetwork.h"

namespace Pelm::Ads {

class AdsNetworks : public Engine::Behaviour {
public:
    void SetAdsNetworks(std::vector<AdsNetwork*> networks);

    void Init(bool isTestMode);
    bool IsInitialized() const { return isInitialized_; }

    // False past the end of the list, or for an entry whose network is gone.
    [[nodiscard]] bool TryGetByIndex(int index, AdsNetwork*& network) const;
    int Count() const { return static_cast<int>(_adsNetworks.size()); }

    // The live networks in list order.
    std::vector<AdsNetwork*> Networks() const;

private:
    std::vector<Engine::Ref<AdsNetwork>> _adsNetworks;
    bool isInitialized_ = false;
};

}  // namespace Pelm::Ads
