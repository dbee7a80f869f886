#include "engine/audio/AudioClip.h"

#include <cmath>

namespace Engine {

std::shared_ptr<const AudioClip> AudioClip::Create(std::string name, float lengthSeconds) {
    const float length = std::isfinite(lengthSeconds) && lengthSeconds > 0 ? lengthSeconds : 0.0f;
    return std::shared_ptr<const AudioClip>(new AudioClip(std::move(name), length));
}

}  // namespace Engine
