/*
 * Steps the two-source music loop in frames of known length. When the active source passes the
 * ending time of 60 s, the other one starts from 0 while the first plays out the tail of its 64 s
 * clip. Stopping shows at once, but starting and resuming happen in the next frame, so the tests
 * run one before they look.
 */
#include "framework/audio/Music.h"

#include <gtest/gtest.h>

#include "framework/audio/AudioFixture.h"
#include "framework/settings/GameSettingsData.h"

namespace {

class MusicTest : public IsleTest::AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        settings->Init(Pelm::Settings::GameSettingsData{});
        CreateAudio();
    }
    // The music running on its first source, which is at the given position.
    void RunningAt(float position) {
        music->SetIsInitialized(true);
        // This frame is what starts the first source; the position is then set on a source that is
        // already playing.
        Frames(1, 0.02);
        first->SetTime(position);
    }
};

TEST_F(MusicTest, SilentUntilTheFirstPressAndWhileSwitchedOff) {
    EXPECT_TRUE(music->IsPlay());  // from the settings
    Frames(5, 0.02);
    EXPECT_FALSE(first->isPlaying());
    music->SetIsInitialized(true);
    Frames(1, 0.02);
    EXPECT_TRUE(first->isPlaying());
    EXPECT_EQ(music->ActiveSource(), first);
    EXPECT_TRUE(audio->IsPlayingMusic());
}

TEST_F(MusicTest, TheSecondSourceRestartsAtTheLoopPointWhileTheFirstPlaysOn) {
    RunningAt(60.0f);
    Frames(1, 0.02);  // the first source is at 60.02
    EXPECT_EQ(music->ActiveSource(), second);
    EXPECT_EQ(music->InactiveSource(), first);
    EXPECT_TRUE(second->isPlaying());
    EXPECT_EQ(second->time(), 0);
    EXPECT_TRUE(first->isPlaying());
    EXPECT_NEAR(first->time(), 60.02f, 1e-4);

    Frames(195, 0.02);  // the tail: 63.92
    EXPECT_TRUE(first->isPlaying());
    // Ten more frames lead to 64.12, past the clip's 64 s, so the looping source jumps back to the
    // start.
    Frames(10, 0.02);  // wrapped round below 60: stopped
    EXPECT_FALSE(first->isPlaying());
    EXPECT_TRUE(second->isPlaying());
    // 205 frames since its start: 205 x 0.02 = 4.1.
    EXPECT_NEAR(second->time(), 4.1f, 1e-3);
}

TEST_F(MusicTest, ATailThatPlaysOutIsLeftStopped) {
    // SetUp has already built a looping set. Everything is built again with sources that do not
    // loop, and settings must be fetched anew because the old object went with the reset.
    Engine::Application::ResetForTests();
    ResetStatics();
    settings = Engine::GameObject::Create("GameSettings")->AddComponent<GameSettings>();
    settings->Init(Pelm::Settings::GameSettingsData{});
    CreateAudio(false);
    RunningAt(63.0f);
    Frames(1, 0.02);
    EXPECT_EQ(music->ActiveSource(), second);
    // 60 frames add 1.2 s, which takes the first source from about 63 past its end at 64. It stops
    // by itself and must not be started again.
    Frames(60, 0.02);
    EXPECT_FALSE(first->isPlaying());
    EXPECT_EQ(first->time(), 0);
    EXPECT_TRUE(second->isPlaying());
}

TEST_F(MusicTest, SwitchingOffStopsAtOnceAndOnResumesWhereItWas) {
    RunningAt(10.0f);
    Frames(1, 0.5);
    audio->SetActiveMusic(false);
    EXPECT_FALSE(first->isPlaying());
    EXPECT_FALSE(second->isPlaying());
    EXPECT_FALSE(settings->IsMusicOn());
    Frames(10, 0.5);
    EXPECT_FALSE(first->isPlaying());

    audio->SetActiveMusic(true);
    EXPECT_TRUE(settings->IsMusicOn());
    EXPECT_FALSE(first->isPlaying());  // the next frame starts it
    Frames(1, 0.5);
    EXPECT_TRUE(first->isPlaying());
    // 10 + 0.5 from before the switch-off. The frames spent off add nothing, nor does the frame
    // that starts it again.
    EXPECT_NEAR(first->time(), 10.5f, 1e-4);
}

TEST_F(MusicTest, RestartBeginsAgainFromTheStart) {
    RunningAt(30.0f);
    Frames(1, 0.5);
    audio->RestartMusic();
    EXPECT_FALSE(first->isPlaying());
    Frames(1, 0.5);
    EXPECT_TRUE(first->isPlaying());
    EXPECT_EQ(first->time(), 0);
}

TEST_F(MusicTest, PlayOnlyStopsWhenSwitchedOff) {
    RunningAt(5.0f);
    audio->PlayMusic();
    EXPECT_TRUE(first->isPlaying());
    music->SetPlay(false);
    // With play switched off, the same call acts as a stop.
    audio->PlayMusic();
    EXPECT_FALSE(first->isPlaying());
}

}  // namespace
