// The sound device (SDL2 audio): a mixer of the audio sources that the
// device's thread renders. Only the windowed game opens one; headless runs and
// tests keep the silent default output.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/sdl/AudioMixer.h"

namespace Engine::AudioBackend {

class SdlAudioOutput final : public AudioMixer {
public:
    // The default device, or nullptr with a warning when there is none (the
    // game then goes on silent).
    static std::unique_ptr<SdlAudioOutput> Open();
    ~SdlAudioOutput() override;

    void SetPaused(bool paused) override;

    // Frames the device has asked for so far.
    std::int64_t RenderedFrames() const;

private:
    explicit SdlAudioOutput(int frequency);
    static void Callback(void* self, std::uint8_t* stream, int length);

    std::uint32_t device_ = 0;
    std::int64_t rendered_ = 0;  // under the device's lock
};

}  // namespace Engine::AudioBackend
