// The clips of the audio service's sound list (the tap, a purchase, a level up,
// the reward popup and a prestige), in list order.
#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/data/Record.h"
#include "framework/audio/DataAudioClipTypeSound.h"

namespace Pelm::Sound {

struct SoundEntryConfig {
    int Type = 0;  // a SoundType
    Engine::AudioClipData Clip;
};
ISLE_RECORD(SoundEntryConfig, Type, Clip);

struct SoundListConfig {
    static constexpr const char* Path = "Audio/SoundListConfig";

    std::vector<SoundEntryConfig> Sounds;

    // A clip file that is missing or broken throws Engine::AssetError naming this asset.
    std::vector<DataAudioClipTypeSound> ToList() const {
        std::vector<DataAudioClipTypeSound> list;
        list.reserve(Sounds.size());
        for (const SoundEntryConfig& s : Sounds)
            list.emplace_back(Engine::AudioClip::Load(s.Clip, Path), static_cast<SoundType>(s.Type));
        return list;
    }
};
ISLE_RECORD(SoundListConfig, Sounds);

}  // namespace Pelm::Sound
