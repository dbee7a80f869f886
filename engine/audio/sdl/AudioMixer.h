// Renders the audio sources: an output that mixes what each source plays into
// stereo float frames. The sound device's thread calls Render; tests call it
// by hand. What the sources send (main thread) reaches the rendering at its
// next call; files are opened and clips decoded on the main thread, so the
// rendering only reads.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/sdl/ClipReader.h"

namespace Engine::AudioBackend {

class AudioMixer : public AudioOutput {
public:
    explicit AudioMixer(int frequency);
    ~AudioMixer() override;
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    void SourceChanged(const void* source, const AudioVoice& voice) override;
    void SourceOneShot(const void* source, std::shared_ptr<const AudioClip> clip) override;
    void SourceGone(const void* source) override;
    void SetPaused(bool paused) override;

    // Writes frames stereo frames (left, right) to out. While paused it writes
    // silence and nothing moves on.
    void Render(float* out, int frames);

    // The loudest sample the source added to the mix since the last call.
    float TakePeak(const void* source);
    int frequency() const { return frequency_; }

private:
    struct Command;
    struct Voice;

    std::unique_ptr<ClipReader> OpenReader(const std::shared_ptr<const AudioClip>& clip, double startSeconds);
    std::shared_ptr<const DecodedClip> Decoded(const std::shared_ptr<const AudioClip>& clip);
    void Send(Command command);
    void Apply(Command& command);
    void MixVoice(Voice& voice, float* out, int frames, float& peak);

    const int frequency_;

    // Main thread.
    std::unordered_map<const void*, std::uint64_t> sentCues_;
    std::map<const AudioClip*, std::pair<std::weak_ptr<const AudioClip>, std::shared_ptr<const DecodedClip>>>
        decoded_;

    // Handed over under the lock.
    std::mutex mutex_;
    std::vector<Command> pending_;
    std::unordered_map<const void*, float> peaks_;
    bool paused_ = false;

    // Rendering only.
    std::unordered_map<const void*, Voice> voices_;
    std::vector<float> scratch_;
    std::vector<float> gains_;
};

}  // namespace Engine::AudioBackend
