/*
 * Holds the one current output, never null, and the clock that sound positions run on. Install
 * swaps the output first, then sends it the pause state and every live source, since sources
 * publish to whatever is current.
 */
#include "engine/audio/AudioOutput.h"

#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"

namespace Engine {

namespace {

// Never destroyed: sources that die during the program's exit still find it.
std::unique_ptr<AudioOutput>& Installed() {
    static auto* output = new std::unique_ptr<AudioOutput>(std::make_unique<NullAudioOutput>());
    return *output;
}

}  // namespace

AudioOutput& AudioOutput::Current() { return *Installed(); }

std::unique_ptr<AudioOutput> AudioOutput::Install(std::unique_ptr<AudioOutput> output) {
    if (!output) output = std::make_unique<NullAudioOutput>();
    std::unique_ptr<AudioOutput> previous = std::exchange(Installed(), std::move(output));
    Installed()->SetPaused(AudioListener::pause());
    AudioSource::PublishAll();
    return previous;
}

void AudioListener::SetPause(bool paused) {
    if (paused == paused_) return;
    const double now = Time::realtimeSinceStartup();
    if (paused)
        pausedAt_ = now;
    else
        pausedTotal_ += now - pausedAt_;
    paused_ = paused;
    AudioOutput::Current().SetPaused(paused);
}

// Paused at 10 s and resumed at 14 s, pausedTotal_ grows by 4: the clock stays at 10 during the
// pause and reads 11 at 15 s.
double AudioListener::time() { return (paused_ ? pausedAt_ : Time::realtimeSinceStartup()) - pausedTotal_; }

void AudioListener::ResetForTests() {
    paused_ = false;
    pausedAt_ = 0;
    pausedTotal_ = 0;
    AudioOutput::Current().SetPaused(false);
}

}  // namespace Engine
