// The audio service as a scene sets it up: two music sources, a sound source
// and the settings.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "framework/audio/Audio.h"
#include "framework/audio/Music.h"
#include "framework/settings/GameSettings.h"
#include "support/EngineFixture.h"

namespace IsleTest {

class AudioTest : public EngineTest {
protected:
    using Audio = Pelm::Sound::Audio;
    using Music = Pelm::Sound::Music;
    using GameSettings = Pelm::Settings::GameSettings;

    void SetUp() override {
        EngineTest::SetUp();
        settings = Engine::GameObject::Create("GameSettings")->AddComponent<GameSettings>();
    }
    // For a test that starts the sound afresh within itself.
    static void ResetStatics() {
        GameSettings::ResetForTests();
        Audio::ResetForTests();
    }

    // A looping clip of 64 s with its loop point at 60 s, as the shipped music.
    void CreateAudio(bool loop = true) {
        Engine::GameObject* go = Engine::GameObject::Create("Audio");
        go->SetActive(false);
        const auto clip = Engine::AudioClip::Create("theme", 64);
        first = go->AddComponent<Engine::AudioSource>();
        second = go->AddComponent<Engine::AudioSource>();
        sound = go->AddComponent<Engine::AudioSource>();
        for (Engine::AudioSource* s : {first, second}) {
            s->SetClip(clip);
            s->SetLoop(loop);
        }
        music = go->AddComponent<Music>();
        music->SetFirstSource(first);
        music->SetSecondSource(second);
        music->SetEndingTime(60);
        audio = go->AddComponent<Audio>();
        audio->SetMusic(music);
        audio->SetAudioSourceSound(sound);
        go->SetActive(true);
    }

    GameSettings* settings = nullptr;
    Audio* audio = nullptr;
    Music* music = nullptr;
    Engine::AudioSource* first = nullptr;
    Engine::AudioSource* second = nullptr;
    Engine::AudioSource* sound = nullptr;
};

}  // namespace IsleTest
