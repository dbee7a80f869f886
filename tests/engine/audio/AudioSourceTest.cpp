/*
 * Drives an audio source by hand-stepped frames and checks its position, its playing state and
 * what it reports to an output. A test sets a clip or fires a one-shot, moves time on with
 * Frames(count, seconds) and compares the position with the time passed. The clips are made from a
 * name and a length, with no file, so no sound data is needed. The last test installs a recording
 * output in place of the default one and reads the calls it received, in order.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/scene/GameObject.h"
#include "support/EngineFixture.h"

using Engine::AudioClip;
using Engine::AudioSource;

namespace {

class AudioSourceTest : public IsleTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        source = Engine::GameObject::Create("Source")->AddComponent<AudioSource>();
    }
    AudioSource* source = nullptr;
    std::shared_ptr<const AudioClip> song = AudioClip::Create("song", 10);
};

TEST_F(AudioSourceTest, PlaysItsClipWithRealTimeUntilTheEnd) {
    source->Play();  // no clip: nothing
    EXPECT_FALSE(source->isPlaying());

    source->SetClip(song);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    // Four steps of 0.5 s give 2 s; the next sixteen add 8 and reach the clip's 10 s exactly,
    // which already counts as the end.
    Frames(4, 0.5);
    EXPECT_FLOAT_EQ(source->time(), 2.0f);
    Frames(16, 0.5);
    EXPECT_FALSE(source->isPlaying());  // played out, back at the start
    EXPECT_EQ(source->time(), 0);
}

TEST_F(AudioSourceTest, StopRewindsAndPlayResumesFromASetPosition) {
    source->SetClip(song);
    source->Play();
    Frames(3, 1.0);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0);

    source->SetTime(7.5f);
    Frames(2, 1.0);  // stopped: the position holds
    EXPECT_EQ(source->time(), 7.5f);
    source->Play();
    Frames(1, 1.0);
    EXPECT_FLOAT_EQ(source->time(), 8.5f);
    source->SetTime(2);  // moving a playing source keeps it playing
    Frames(1, 1.0);
    EXPECT_FLOAT_EQ(source->time(), 3.0f);
    EXPECT_TRUE(source->isPlaying());

    source->SetTime(99);  // to the end: a clip that does not loop is over
    EXPECT_FALSE(source->isPlaying());
    // The first jump ended playback; on a source that is already stopped the same call keeps the
    // position, held to the clip's length of 10.
    source->SetTime(99);
    EXPECT_EQ(source->time(), 10.0f);
    source->SetTime(-1);
    EXPECT_EQ(source->time(), 0);
    // Comparisons with NaN are false, so a plain range clamp could let it through; the position
    // must stay a number.
    source->SetTime(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(source->time(), 0);
}

TEST_F(AudioSourceTest, ALoopingSourceWrapsRound) {
    source->SetClip(song);
    source->SetLoop(true);
    source->Play();
    // Twelve seconds of a 10 s loop leave 12 - 10 = 2.
    Frames(12, 1.0);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 2.0f);
    source->SetLoop(false);  // plays on from where it is
    Frames(7, 1.0);
    EXPECT_FLOAT_EQ(source->time(), 9.0f);
    Frames(1, 1.0);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapAndLeaveTheSourceAlone) {
    const auto tap = AudioClip::Create("tap", 0.25f);
    source->PlayOneShot(tap);
    Frames(1, 0.1);
    source->PlayOneShot(tap);
    EXPECT_EQ(source->PlayingOneShots().size(), 2u);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->clip(), nullptr);
    // The first tap is now 0.3 s old and past its 0.25 s; the second, begun one step later, is at
    // 0.2 s and still sounds.
    Frames(2, 0.1);
    EXPECT_EQ(source->PlayingOneShots().size(), 1u);
    Frames(1, 0.1);
    EXPECT_TRUE(source->PlayingOneShots().empty());
}

TEST_F(AudioSourceTest, VolumeIsClampedAndMuteIsKept) {
    source->SetVolume(1.5f);
    EXPECT_EQ(source->volume(), 1.0f);
    source->SetVolume(-0.5f);
    EXPECT_EQ(source->volume(), 0.0f);
    source->SetVolume(0.25f);
    EXPECT_EQ(source->volume(), 0.25f);
    source->SetMute(true);
    EXPECT_TRUE(source->mute());
}

TEST_F(AudioSourceTest, ANewClipStopsTheSourceAndBadLengthsCountAsZero) {
    source->SetClip(song);
    source->Play();
    Frames(1, 1.0);
    source->SetClip(AudioClip::Create("other", 5));
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0);
    // A negative or an infinite length is taken as 0, so it cannot upset sums on the position.
    EXPECT_EQ(AudioClip::Create("bad", -3)->length(), 0);
    EXPECT_EQ(AudioClip::Create("bad", std::numeric_limits<float>::infinity())->length(), 0);
}

}  // namespace

namespace {

TEST_F(AudioSourceTest, AnApplicationPauseHoldsEverySoundWhereItWas) {
    source->SetClip(song);
    source->Play();
    const auto tap = AudioClip::Create("tap", 0.5f);
    source->PlayOneShot(tap);
    Frames(1, 0.25);

    Engine::Application::Pause(true);
    EXPECT_TRUE(Engine::AudioListener::pause());
    // Two seconds pass here, more than the tap's 0.5 s, so it is still listed just because its
    // time stood still.
    Frames(8, 0.25);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.25f);
    EXPECT_EQ(source->PlayingOneShots().size(), 1u);

    Engine::Application::Pause(false);
    // Half a second more takes the song from 0.25 to 0.75 s and the tap beyond its 0.5 s.
    Frames(2, 0.25);
    EXPECT_FLOAT_EQ(source->time(), 0.75f);
    EXPECT_TRUE(source->PlayingOneShots().empty());
}

// What an output is told, in order.
class RecordingOutput final : public Engine::AudioOutput {
public:
    struct Change {
        const void* source;
        Engine::AudioVoice voice;
    };
    // The records live in the test and are reached by pointer, because the output itself is moved
    // away on installing, while the last check still needs what it recorded.
    std::vector<Change>* changes;
    std::vector<const void*>* gone;
    std::vector<bool>* pauses;

    void SourceChanged(const void* s, const Engine::AudioVoice& voice) override { changes->push_back({s, voice}); }
    void SourceOneShot(const void*, std::shared_ptr<const AudioClip>) override {}
    void SourceGone(const void* s) override { gone->push_back(s); }
    void SetPaused(bool paused) override { pauses->push_back(paused); }
};

TEST_F(AudioSourceTest, AnOutputLearnsWhatEachSourcePlaysAndWhenItJumps) {
    source->SetClip(song);
    source->SetVolume(0.5f);
    std::vector<RecordingOutput::Change> changes;
    std::vector<const void*> gone;
    std::vector<bool> pauses;
    auto output = std::make_unique<RecordingOutput>();
    output->changes = &changes;
    output->gone = &gone;
    output->pauses = &pauses;
    {
        const Engine::ScopedAudioOutput installed(std::move(output));
        // A new output hears from the sources that already live.
        ASSERT_EQ(changes.size(), 1u);
        EXPECT_EQ(changes[0].source, source);
        EXPECT_EQ(changes[0].voice.clip, song);
        EXPECT_FALSE(changes[0].voice.playing);
        EXPECT_EQ(pauses, std::vector<bool>{false});

        Frames(2, 1.0);
        source->Play();
        source->SetTime(4);
        // Mute reaches the output as a volume of 0.
        source->SetMute(true);
        source->SetLoop(true);
        // One report on installing and one for each of the four calls; the two frames run before
        // Play add none.
        ASSERT_EQ(changes.size(), 5u);
        // A reference into the vector, valid until a further report is appended, so it is used
        // before anything else changes.
        const Engine::AudioVoice& play = changes[1].voice;
        EXPECT_TRUE(play.playing);
        EXPECT_EQ(play.position, 0);
        EXPECT_EQ(play.volume, 0.5f);
        EXPECT_NE(play.cue, changes[0].voice.cue);
        EXPECT_EQ(changes[2].voice.position, 4);
        EXPECT_NE(changes[2].voice.cue, play.cue);
        // Volume, mute and loop keep the position: the same cue.
        EXPECT_EQ(changes[3].voice.volume, 0);
        EXPECT_EQ(changes[3].voice.cue, changes[2].voice.cue);
        EXPECT_TRUE(changes[4].voice.loop);
        EXPECT_EQ(changes[4].voice.cue, changes[2].voice.cue);

        Engine::Application::Pause(true);
        Engine::Application::Pause(false);
        EXPECT_EQ(pauses, (std::vector<bool>{false, true, false}));

        Engine::Object::Destroy(source->gameObject());
        Frames(1);
        // The source is destroyed by now, so its pointer serves as an address to compare and is
        // not followed.
        EXPECT_EQ(gone, std::vector<const void*>{source});
    }
    // Back on the silent default: nothing more arrives.
    Engine::GameObject::Create("Other")->AddComponent<AudioSource>()->SetClip(song);
    EXPECT_EQ(changes.size(), 5u);
}

}  // namespace
