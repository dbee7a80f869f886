/*
 * Checks that the first mouse press or touch starts the music and that later presses leave its
 * flag alone. Input is injected through Engine::Input and takes effect when the next frame runs.
 */
#include "framework/audio/MusicLauncher.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "framework/audio/AudioFixture.h"
#include "framework/settings/GameSettingsData.h"

namespace {

class MusicLauncherTest : public IsleTest::AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        settings->Init(Pelm::Settings::GameSettingsData{});
        CreateAudio();
        launcher = Engine::GameObject::Create("MusicLauncher")->AddComponent<Pelm::Sound::MusicLauncher>();
    }
    void TearDown() override {
        AudioTest::TearDown();
    }
    Pelm::Sound::MusicLauncher* launcher = nullptr;
};

TEST_F(MusicLauncherTest, TheFirstPressStartsTheMusicOnce) {
    Frames(3);
    EXPECT_FALSE(music->IsInitialized());
    Engine::Input::PressMouseButton(0);
    Frames(1);
    EXPECT_TRUE(launcher->HasMouseClicked());
    EXPECT_TRUE(music->IsInitialized());
    // The source is checked a frame after the flag, so the test does not depend on which component
    // updates first.
    Frames(1);
    EXPECT_TRUE(first->isPlaying());

    // Later presses leave the flag to whoever changes it.
    Engine::Input::ReleaseMouseButton(0);
    // Released first, so that the next press is a new one.
    Frames(2);
    music->SetIsInitialized(false);
    Engine::Input::PressMouseButton(0);
    Frames(2);
    EXPECT_FALSE(music->IsInitialized());
}

TEST_F(MusicLauncherTest, ATouchCountsAsAPress) {
    Engine::Input::BeginTouch(0, {100, 200});
    Frames(1);
    EXPECT_TRUE(music->IsInitialized());
}

}  // namespace
