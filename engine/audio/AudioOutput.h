// Where the audio sources are heard. The sources keep all of their state and
// tell the output what they play whenever it changes; an output only renders
// that. The default output hears nothing and opens no device, so headless runs
// and tests stay silent; a real one is installed by the windowed game.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "engine/audio/AudioClip.h"

namespace Engine {

// What one source plays, as of the moment it is sent.
struct AudioVoice {
    std::shared_ptr<const AudioClip> clip;
    bool playing = false;
    double position = 0;  // seconds into the clip
    bool loop = false;
    float volume = 1;  // 0 to 1; 0 while muted
    // Changes whenever the position jumps (play, stop, a new clip, a set time);
    // between two changes the output keeps its own position.
    std::uint64_t cue = 0;
};

class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // Sources are told apart by their address; main thread only.
    virtual void SourceChanged(const void* source, const AudioVoice& voice) = 0;
    // A one-shot over whatever the source plays, at the source's volume.
    virtual void SourceOneShot(const void* source, std::shared_ptr<const AudioClip> clip) = 0;
    virtual void SourceGone(const void* source) = 0;
    // While paused nothing advances and nothing is heard.
    virtual void SetPaused(bool paused) = 0;

    static AudioOutput& Current();
    // Makes output the current one (nullptr: the silent default) and returns the
    // one it replaces. Every live source tells the new output what it plays.
    static std::unique_ptr<AudioOutput> Install(std::unique_ptr<AudioOutput> output);
};

// Installs an output for a scope (nullptr: the silent default) and puts the
// previous one back at its end.
class ScopedAudioOutput {
public:
    explicit ScopedAudioOutput(std::unique_ptr<AudioOutput> output)
        : previous_(AudioOutput::Install(std::move(output))) {}
    ~ScopedAudioOutput() { AudioOutput::Install(std::move(previous_)); }
    ScopedAudioOutput(const ScopedAudioOutput&) = delete;
    ScopedAudioOutput& operator=(const ScopedAudioOutput&) = delete;

private:
    std::unique_ptr<AudioOutput> previous_;
};

// The silent default.
class NullAudioOutput final : public AudioOutput {
public:
    void SourceChanged(const void*, const AudioVoice&) override {}
    void SourceOneShot(const void*, std::shared_ptr<const AudioClip>) override {}
    void SourceGone(const void*) override {}
    void SetPaused(bool) override {}
};

// The audio clock and the pause of all sound. The clock is real time less the
// time spent paused: every source's position runs on it, so a pause (the
// application sent to the background) holds the music where it was.
class AudioListener {
public:
    static bool pause() { return paused_; }
    static void SetPause(bool paused);
    static double time();
    static void ResetForTests();

private:
    static inline bool paused_ = false;
    static inline double pausedAt_ = 0;
    static inline double pausedTotal_ = 0;
};

}  // namespace Engine
