/*
 * Opens the popup with a sound, then adds up frame time in Update and closes it once the wait is
 * reached.
 */
#include "framework/ui/ads/RewardAdsReceivedWindow.h"

#include "engine/core/Time.h"
#include "framework/audio/Audio.h"

namespace Common::RewardAdsReceived {

void RewardAdsReceivedWindow::Init() { _advertisements = Pelm::Ads::Advertisements::Instance(); }

void RewardAdsReceivedWindow::OnRewardAdsReceived() {
    // A window in any state but Close ignores the call, so a repeat neither restarts the wait nor
    // replays the sound.
    if (State() != StateWindow::Close) return;
    Open();
    _waitingTime = 0;
    if (Pelm::Sound::Audio* audio = Pelm::Sound::Audio::Instance()) audio->PlaySound(_adsReceivedClip);
}

void RewardAdsReceivedWindow::Update() {
    if (State() != StateWindow::Open) return;
    _waitingTime += Engine::Time::deltaTime();
    if (_waitingTime >= _waitTime) Close();
}

}  // namespace Common::RewardAdsReceived
