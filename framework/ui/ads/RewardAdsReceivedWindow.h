// The popup that tells the player a rewarded video has paid out; it closes
// itself after three seconds. No event of the game calls its handler, so it
// never opens.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "framework/init/Initiation.h"
#include "framework/services/ads/Advertisements.h"
#include "framework/ui/windows/Window.h"

namespace Common::RewardAdsReceived {

class RewardAdsReceivedWindow : public Pelm::UI::Windows::Window,
                                public Pelm::Initialization::IThreadInitiation,
                                public Pelm::Initialization::IDestroyable {
public:
    static constexpr float _waitTime = 3;

    void Init() override;
    void Destroy() override {}

    // A rewarded video paid out.
    void OnRewardAdsReceived();

    // Scene setup.
    void SetAdsReceivedClip(std::shared_ptr<const Engine::AudioClip> clip) { _adsReceivedClip = std::move(clip); }

    void Update() override;

private:
    std::shared_ptr<const Engine::AudioClip> _adsReceivedClip;
    Engine::Ref<Pelm::Ads::Advertisements> _advertisements;
    float _waitingTime = 0;
};

}  // namespace Common::RewardAdsReceived
