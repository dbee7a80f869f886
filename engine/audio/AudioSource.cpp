#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Time.h"

namespace Engine {

namespace {

double Now() { return Time::realtimeSinceStartup(); }

}  // namespace

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::Anchor(double position) {
    anchorPosition_ = position;
    anchorTime_ = Now();
}

double AudioSource::Elapsed() const { return anchorPosition_ + (Now() - anchorTime_); }

void AudioSource::Play() {
    if (!clip_) return;
    Anchor(time());
    playing_ = true;
}

void AudioSource::Stop() {
    playing_ = false;
    Anchor(0);
}

bool AudioSource::isPlaying() const {
    if (!playing_) return false;
    return loop_ || Elapsed() < Length();
}

float AudioSource::time() const {
    const double length = Length();
    if (!playing_ || length <= 0) return static_cast<float>(std::min(anchorPosition_, length));
    const double t = Elapsed();
    if (loop_) return static_cast<float>(std::fmod(t, length));
    return t < length ? static_cast<float>(t) : 0.0f;  // played out: back at the start
}

void AudioSource::SetTime(float seconds) {
    const double length = Length();
    const double t = std::isfinite(seconds) ? std::clamp(static_cast<double>(seconds), 0.0, length) : 0.0;
    // A clip that played out is stopped before it moves.
    if (playing_ && !isPlaying()) playing_ = false;
    Anchor(t);
}

void AudioSource::SetLoop(bool loop) {
    if (loop == loop_) return;
    const bool wasPlaying = isPlaying();
    const double position = time();
    loop_ = loop;
    playing_ = wasPlaying;
    Anchor(position);
}

void AudioSource::SetVolume(float volume) { volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f; }

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip) {
    if (!clip) return;
    const double now = Now();
    std::erase_if(oneShots_, [now](const OneShot& s) { return now - s.startedAt >= s.clip->length(); });
    oneShots_.push_back(OneShot{std::move(clip), now});
}

std::vector<std::shared_ptr<const AudioClip>> AudioSource::PlayingOneShots() const {
    const double now = Now();
    std::vector<std::shared_ptr<const AudioClip>> playing;
    for (const OneShot& s : oneShots_)
        if (now - s.startedAt < s.clip->length()) playing.push_back(s.clip);
    return playing;
}

}  // namespace Engine
