/*
 * Switches music and sound on and off and plays one-shot sounds. OnAwake takes both switches from
 * the settings, at once if they are loaded, otherwise when they arrive. After that, a change of
 * switch updates the audio objects and is written back to the settings. Sound stays off until
 * settings have been applied.
 */
#include "framework/audio/Audio.h"

#include <stdexcept>

namespace Pelm::Sound {

void Audio::OnAwake() {
    if (Settings::GameSettings::IsLoaded()) {
        Apply(Settings::GameSettings::Instance());
        return;
    }
    settingsLoaded_ = Settings::GameSettings::Loaded().Subscribe([this](Settings::GameSettings* settings) {
        // Makes this a one-time handler, so later loads do not reach Apply.
        settingsLoaded_.Disconnect();
        Apply(settings);
    });
}

void Audio::Apply(Settings::GameSettings* settings) {
    _gameSettings = settings;
    // With null settings the switches keep their state, and RequireSettings throws from then on.
    if (settings == nullptr) return;
    isPlaySound_ = settings->IsSoundOn();
    MuteSoundSource();
    if (_music) _music->SetPlay(settings->IsMusicOn());
}

Settings::GameSettings& Audio::RequireSettings() const {
    if (!_gameSettings) throw std::logic_error("Audio: the settings are not known yet");
    return *_gameSettings;
}

bool Audio::IsPlayingMusic() const { return _music && _music->IsPlaying(); }

bool Audio::IsPlayMusic() const { return _music && _music->IsPlay(); }

void Audio::PlaySound(const std::shared_ptr<const Engine::AudioClip>& clip) {
    if (isPlaySound_ && _audioSourceSound) _audioSourceSound->PlayOneShot(clip);
}

void Audio::PlaySound(SoundType type) {
    if (!isPlaySound_) return;
    for (const DataAudioClipTypeSound& entry : _listDataAudioClipTypeSounds) {
        if (entry.Type() != type) continue;
        if (entry.AudioClip()) PlaySound(entry.AudioClip());
        // The first entry of the type ends the search even when it has no clip.
        return;
    }
}

void Audio::SetActiveMusic(bool isActive) {
    if (!_music || isActive == _music->IsPlay()) return;
    // Fetched before anything changes, so a throw leaves the switch as it was.
    Settings::GameSettings& settings = RequireSettings();
    _music->SetPlay(isActive);
    settings.SetIsMusicOn(isActive);
    // Stops both sources when switched off; when switched on, Music::Update does the starting.
    _music->Play();
}

void Audio::SetActiveSound(bool isActive) {
    if (isActive == isPlaySound_) return;
    Settings::GameSettings& settings = RequireSettings();
    isPlaySound_ = isActive;
    settings.SetIsSoundOn(isActive);
    MuteSoundSource();
}

// Switching sound off also silences the one-shots still sounding.
void Audio::MuteSoundSource() {
    if (_audioSourceSound) _audioSourceSound->SetMute(!isPlaySound_);
}

void Audio::PlayMusic() {
    if (_music) _music->Play();
}

void Audio::RestartMusic() {
    if (_music) _music->Restart();
}

}  // namespace Pelm::Sound
