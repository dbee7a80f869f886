/*
 * Links two switches to the audio service: Awake copies the service's state into them, and while
 * the component is enabled their changes are passed back.
 */
#include "framework/audio/AudioSettingsDisplay.h"

#include "framework/audio/Audio.h"

namespace Pelm::Sound {

void AudioSettingsDisplay::Awake() {
    _audio = Audio::Instance();
    if (!_audio) return;
    // Before listening, so showing the current state changes nothing.
    if (_musicSwitch) _musicSwitch->SetState(_audio->IsPlayMusic());
    if (_soundSwitch) _soundSwitch->SetState(_audio->IsPlaySound());
}

void AudioSettingsDisplay::OnEnable() {
    if (_musicSwitch)
        musicChanged_ = _musicSwitch->Changed().Subscribe([this](bool isOn) {
            // Checked on each change, since Awake can leave _audio empty; the switch then has no
            // effect.
            if (_audio) _audio->SetActiveMusic(isOn);
        });
    if (_soundSwitch)
        soundChanged_ = _soundSwitch->Changed().Subscribe([this](bool isOn) {
            if (_audio) _audio->SetActiveSound(isOn);
        });
}

void AudioSettingsDisplay::OnDisable() {
    musicChanged_.Disconnect();
    soundChanged_.Disconnect();
}

}  // namespace Pelm::Sound
