// A gapless music loop over two sources: at the loop point the other source
// starts the clip again while the first plays its tail out, overlapping the
// restart. Silent until the first press (IsInitialized) and while switched off.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Pelm::Sound {

class Music : public Engine::Behaviour {
public:
    // Switching off stops both sources at once; switching on lets the next frame resume.
    void Play();
    // Stops both; the next frame starts again from the beginning.
    void Restart();

    bool IsPlaying() const;
    bool IsInitialized() const { return isInitialized_; }
    void SetIsInitialized(bool value) { isInitialized_ = value; }
    bool IsPlay() const { return isPlay_; }
    void SetPlay(bool value) { isPlay_ = value; }

    Engine::AudioSource* ActiveSource() const { return _activeSource.get(); }
    Engine::AudioSource* InactiveSource() const { return _inactiveSource.get(); }

    // Scene setup.
    void SetFirstSource(Engine::AudioSource* source) { _firstSource = source; }
    void SetSecondSource(Engine::AudioSource* source) { _secondSource = source; }
    void SetEndingTime(float seconds) { _endingTime = seconds; }

    void Awake() override;
    void Update() override;

private:
    void StopBoth();

    Engine::Ref<Engine::AudioSource> _firstSource;
    Engine::Ref<Engine::AudioSource> _secondSource;
    Engine::Ref<Engine::AudioSource> _activeSource;
    Engine::Ref<Engine::AudioSource> _inactiveSource;
    float _endingTime = 0;
    bool isInitialized_ = false;
    bool isPlay_ = false;
    float _activeSourceTime = 0;  // where the active source resumes
};

}  // namespace Pelm::Sound
