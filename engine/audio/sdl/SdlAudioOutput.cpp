/*
 * Opens the default SDL sound device and feeds it mixed stereo floats. Open builds the mixer and
 * hands it to SDL as callback data; SDL's audio thread then calls Callback, which renders into
 * SDL's buffer and counts the frames. RenderedFrames reads that count under the device lock.
 */
#include "engine/audio/sdl/SdlAudioOutput.h"

#include <SDL.h>

#include <string>

#include "engine/core/Debug.h"

namespace Engine::AudioBackend {

namespace {

constexpr int kFrequency = 44100;

void NoDevice() {
    Debug::LogWarning(std::string("Audio: no sound device (") + SDL_GetError() + "); the game goes on silent");
}

}  // namespace

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        NoDevice();
        return nullptr;
    }
    // Created before the device because SDL needs its address for the callback. From here on its
    // destructor also balances SDL_InitSubSystem, even when the device fails to open.
    std::unique_ptr<SdlAudioOutput> output(new SdlAudioOutput(kFrequency));
    SDL_AudioSpec want{};
    want.freq = kFrequency;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;  // about 23 ms: a click follows the press closely
    want.callback = &SdlAudioOutput::Callback;
    want.userdata = output.get();
    // SDL converts to whatever the device really takes. It starts paused:
    // installing the output starts it.
    output->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (output->device_ == 0) {
        NoDevice();
        return nullptr;  // the subsystem is let go by the output
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    Debug::Log(std::string("Audio: sound device opened (") + (driver ? driver : "unknown driver") + ")");
    return output;
}

SdlAudioOutput::SdlAudioOutput(int frequency) : AudioMixer(frequency) {}

SdlAudioOutput::~SdlAudioOutput() {
    // Closing first ends the callbacks, so none can run on a mixer that is being destroyed.
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::Callback(void* self, std::uint8_t* stream, int length) {
    auto* output = static_cast<SdlAudioOutput*>(self);
    // A frame is two 4-byte floats, so a buffer of 8192 bytes holds 1024 frames.
    const int frames = length / static_cast<int>(2 * sizeof(float));
    output->Render(reinterpret_cast<float*>(stream), frames);
    // SDL holds the device lock during the callback, so no lock is taken here.
    output->rendered_ += frames;
}

void SdlAudioOutput::SetPaused(bool paused) {
    AudioMixer::SetPaused(paused);
    if (device_ != 0) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

std::int64_t SdlAudioOutput::RenderedFrames() const {
    SDL_LockAudioDevice(device_);
    const std::int64_t frames = rendered_;
    SDL_UnlockAudioDevice(device_);
    return frames;
}

}  // namespace Engine::AudioBackend
