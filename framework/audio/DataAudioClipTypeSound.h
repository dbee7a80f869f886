// One entry of the audio service's sound list: a clip and the kind of sound it is.
#pragma once

#include <memory>
#include <utility>

#include "engine/audio/AudioClip.h"

namespace Pelm::Sound {

// The kinds of sound a scene may bind by type. None are declared yet, so every
// entry has the default kind.
enum class SoundType : int {};

class DataAudioClipTypeSound {
public:
    DataAudioClipTypeSound() = default;
    DataAudioClipTypeSound(std::shared_ptr<const Engine::AudioClip> audioClip, SoundType type)
        : _audioClip(std::move(audioClip)), _type(type) {}

    const std::shared_ptr<const Engine::AudioClip>& AudioClip() const { return _audioClip; }
    SoundType Type() const { return _type; }

private:
    std::shared_ptr<const Engine::AudioClip> _audioClip;
    SoundType _type{};
};

}  // namespace Pelm::Sound
