/*
 * Computes the play position on demand instead of advancing it each frame: the position at the
 * last anchor plus the audio clock's time since. Setters update the state, re-anchor where needed
 * and then Publish a full snapshot to the current output. Anchor also raises the cue, which tells
 * the output to jump; a change without it leaves the output's own position alone.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/AudioOutput.h"

namespace Engine {

namespace {

double Now() { return AudioListener::time(); }

// The live sources, so a newly installed output learns what each one plays.
// Never destroyed: sources that die during the program's exit still find it.
std::vector<AudioSource*>& LiveSources() {
    static auto* sources = new std::vector<AudioSource*>;
    return *sources;
}

}  // namespace

AudioSource::AudioSource() {
    SkipEngineUpdates();
    anchorTime_ = Now();
    LiveSources().push_back(this);
}

// Leaves the list as well as the output, so a later PublishAll does not reach a dead source.
AudioSource::~AudioSource() {
    std::erase(LiveSources(), this);
    AudioOutput::Current().SourceGone(this);
}

void AudioSource::PublishAll() {
    for (const AudioSource* source : LiveSources()) source->Publish();
}

void AudioSource::Publish() const {
    AudioVoice voice;
    voice.clip = clip_;
    voice.playing = isPlaying();
    voice.position = time();
    voice.loop = loop_;
    voice.volume = mute_ ? 0.0f : volume_;
    voice.cue = cue_;
    AudioOutput::Current().SourceChanged(this, voice);
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    playing_ = false;
    clip_ = std::move(clip);
    Anchor(0);
    Publish();
}

void AudioSource::Anchor(double position) {
    anchorPosition_ = position;
    anchorTime_ = Now();
    ++cue_;
}

double AudioSource::Elapsed() const { return anchorPosition_ + (Now() - anchorTime_); }

void AudioSource::Play() {
    if (!clip_) return;
    // Read while the old state still holds: a clip that played out gives 0 and starts over, one
    // still playing goes on from where it is, though under a new cue.
    Anchor(time());
    playing_ = true;
    Publish();
}

void AudioSource::Stop() {
    playing_ = false;
    Anchor(0);
    Publish();
}

bool AudioSource::isPlaying() const {
    if (!playing_) return false;
    // A looping source counts as playing until it is stopped or given a new clip, whatever its
    // length.
    return loop_ || Elapsed() < Length();
}

float AudioSource::time() const {
    const double length = Length();
    // Also keeps a zero length away from the fmod below.
    if (!playing_ || length <= 0) return static_cast<float>(std::min(anchorPosition_, length));
    const double t = Elapsed();
    // A 3 second clip with 7.5 seconds elapsed is at 1.5.
    if (loop_) return static_cast<float>(std::fmod(t, length));
    return t < length ? static_cast<float>(t) : 0.0f;  // played out: back at the start
}

void AudioSource::SetTime(float seconds) {
    const double length = Length();
    const double t = std::isfinite(seconds) ? std::clamp(static_cast<double>(seconds), 0.0, length) : 0.0;
    // A clip that played out is stopped before it moves.
    if (playing_ && !isPlaying()) playing_ = false;
    Anchor(t);
    Publish();
}

void AudioSource::SetLoop(bool loop) {
    if (loop == loop_) return;
    // Both values depend on loop_, so they are taken before it changes. A 3 second loop with 7.5
    // seconds elapsed goes on from 1.5 when looping ends; on the old anchor it would count as
    // played out.
    const bool wasPlaying = isPlaying();
    const double position = time();
    loop_ = loop;
    playing_ = wasPlaying;
    // The same position on a new anchor: not a jump for the output.
    anchorPosition_ = position;
    anchorTime_ = Now();
    Publish();
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    Publish();
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    Publish();
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip) {
    if (!clip) return;
    const double now = Now();
    // Finished one-shots are dropped only when another starts, so PlayingOneShots filters by time
    // itself.
    std::erase_if(oneShots_, [now](const OneShot& s) { return now - s.startedAt >= s.clip->length(); });
    oneShots_.push_back(OneShot{clip, now});
    AudioOutput::Current().SourceOneShot(this, std::move(clip));
}

std::vector<std::shared_ptr<const AudioClip>> AudioSource::PlayingOneShots() const {
    const double now = Now();
    std::vector<std::shared_ptr<const AudioClip>> playing;
    for (const OneShot& s : oneShots_)
        if (now - s.startedAt < s.clip->length()) playing.push_back(s.clip);
    return playing;
}

}  // namespace Engine
