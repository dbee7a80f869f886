// Plays a clip. No sound device is needed: the source keeps its state and its
// play position advances with the audio clock (real time, held while the
// application is paused), so game logic that watches positions (the music
// loop) behaves as on a device. Each change is sent to the audio output, which
// renders it when there is a device.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace Engine {

class AudioSource : public Behaviour {
public:
    AudioSource();
    ~AudioSource() override;
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    // A new clip stops the source.
    void SetClip(std::shared_ptr<const AudioClip> clip);

    // Plays the clip from the current position (a stopped source is at 0).
    void Play();
    // Stops and rewinds to 0.
    void Stop();
    // Plays a clip once over whatever else this source plays; it does not touch
    // the source's own clip, position or isPlaying.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip);

    // False once a clip that does not loop has played to its end (it is then back at 0).
    bool isPlaying() const;
    // Seconds into the clip.
    float time() const;
    // Clamped to the clip.
    void SetTime(float seconds);

    bool loop() const { return loop_; }
    void SetLoop(bool loop);
    // 0 to 1.
    float volume() const { return volume_; }
    void SetVolume(float volume);
    bool mute() const { return mute_; }
    void SetMute(bool mute);

    // The one-shots still sounding, oldest first (for inspection headless).
    std::vector<std::shared_ptr<const AudioClip>> PlayingOneShots() const;

    // Every live source tells the current output what it plays (a new output).
    static void PublishAll();

private:
    struct OneShot {
        std::shared_ptr<const AudioClip> clip;
        double startedAt;
    };
    double Elapsed() const;  // seconds played since the anchor, while playing
    double Length() const { return clip_ ? clip_->length() : 0.0; }
    // A jump to position: the output moves there too.
    void Anchor(double position);
    void Publish() const;

    std::shared_ptr<const AudioClip> clip_;
    bool playing_ = false;
    double anchorPosition_ = 0;  // position at anchorTime_
    double anchorTime_ = 0;      // real time of the anchor
    bool loop_ = false;
    float volume_ = 1;
    bool mute_ = false;
    std::vector<OneShot> oneShots_;
    std::uint64_t cue_ = 0;
};

}  // namespace Engine
