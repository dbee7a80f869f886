// The music the game plays, and its loop point: the second source restarts
// the clip there while the first plays its tail out.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/data/Record.h"

namespace Pelm::Sound {

struct MusicConfig {
    static constexpr const char* Path = "Audio/MusicConfig";

    Engine::AudioClipData Clip;
    float EndingTime = 0;  // seconds
};
ISLE_RECORD(MusicConfig, Clip, EndingTime);

}  // namespace Pelm::Sound
