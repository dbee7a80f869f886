// The audio service: the music and sound switches, backed by the settings,
// and one-shot sounds on its sound source.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "framework/audio/DataAudioClipTypeSound.h"
#include "framework/audio/Music.h"
#include "framework/common/Event.h"
#include "framework/common/SingletonBehaviour.h"
#include "framework/settings/GameSettings.h"

namespace Pelm::Sound {

class Audio : public Pelm::Common::SingletonBehaviour<Audio> {
public:
    Sound::Music* Music() const { return _music.get(); }
    // The music's active source is playing.
    bool IsPlayingMusic() const;
    // The music is switched on.
    bool IsPlayMusic() const;
    bool IsPlaySound() const { return isPlaySound_; }

    // Once, on the sound source, while sound is on.
    void PlaySound(const std::shared_ptr<const Engine::AudioClip>& clip);
    // The clip of the first list entry of that type, if it has one.
    void PlaySound(SoundType type);

    // These two write the settings, so they need them to be known (std::logic_error otherwise).
    void SetActiveMusic(bool isActive);
    void SetActiveSound(bool isActive);
    void PlayMusic();
    void RestartMusic();

    // Scene setup.
    void SetMusic(Sound::Music* music) { _music = music; }
    void SetAudioSourceSound(Engine::AudioSource* source) { _audioSourceSound = source; }
    void SetListDataAudioClipTypeSounds(std::vector<DataAudioClipTypeSound> list) {
        _listDataAudioClipTypeSounds = std::move(list);
    }

protected:
    void OnAwake() override;

private:
    void Apply(Settings::GameSettings* settings);
    Settings::GameSettings& RequireSettings() const;
    void MuteSoundSource();

    Engine::Ref<Sound::Music> _music;
    Engine::Ref<Engine::AudioSource> _audioSourceSound;
    std::vector<DataAudioClipTypeSound> _listDataAudioClipTypeSounds;
    bool isPlaySound_ = false;
    Engine::Ref<Settings::GameSettings> _gameSettings;
    Pelm::ScopedConnection settingsLoaded_;
};

}  // namespace Pelm::Sound
