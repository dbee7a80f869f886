#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <limits>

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
    source->SetTime(99);
    EXPECT_EQ(source->time(), 10.0f);
    source->SetTime(-1);
    EXPECT_EQ(source->time(), 0);
    source->SetTime(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(source->time(), 0);
}

TEST_F(AudioSourceTest, ALoopingSourceWrapsRound) {
    source->SetClip(song);
    source->SetLoop(true);
    source->Play();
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
    EXPECT_EQ(AudioClip::Create("bad", -3)->length(), 0);
    EXPECT_EQ(AudioClip::Create("bad", std::numeric_limits<float>::infinity())->length(), 0);
}

}  // namespace
