/*
 * Keeps the scene's networks as references that can go empty, so both ways of reading the list
 * test an entry before handing it out.
 */
#include "framework/services/ads/AdsNetworks.h"

namespace Pelm::Ads {

void AdsNetworks::SetAdsNetworks(std::vector<AdsNetwork*> networks) {
    _adsNetworks.assign(networks.begin(), networks.end());
}

void AdsNetworks::Init(bool isTestMode) {
    for (AdsNetwork* network : Networks()) network->Init(isTestMode);
    isInitialized_ = true;
}

// Positions still count entries that are gone, so after a false result the caller compares its
// index with Count() to tell a gap from the end.
bool AdsNetworks::TryGetByIndex(int index, AdsNetwork*& network) const {
    network = nullptr;
    if (index < 0 || index >= Count()) return false;
    network = _adsNetworks[static_cast<std::size_t>(index)].get();
    return network != nullptr;
}

std::vector<AdsNetwork*> AdsNetworks::Networks() const {
    std::vector<AdsNetwork*> live;
    live.reserve(_adsNetworks.size());
    for (const auto& network : _adsNetworks)
        if (network) live.push_back(network.get());
    return live;
}

}  // namespace Pelm::Ads
