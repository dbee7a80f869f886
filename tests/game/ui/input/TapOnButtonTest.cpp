// The buttons' click: a press on a button plays the click on the audio's sound
// source in the frame of the press; a press anywhere else, a held button or
// sound switched off plays nothing.
#include "game/ui/input/TapOnButton.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTestScene.h"
#include "framework/audio/AudioFixture.h"
#include "framework/settings/GameSettingsData.h"
#include "support/Tap.h"

using namespace Engine;
using Engine::UI::Button;
using Engine::UI::EventSystem;
using Engine::UI::Image;

namespace {

class TapOnButtonTest : public IsleTest::AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        settings->Init(Pelm::Settings::GameSettingsData{});
        CreateAudio();
        events = GameObject::Create("events")->AddComponent<EventSystem>();
        GameObject* canvas = IsleTest::MakeCanvas();
        // Side by side across the middle of the 1920 x 1080 screen.
        button = IsleTest::MakeRect("button", canvas, {-400, 0}, {200, 200});
        button->AddComponent<Image>();
        button->AddComponent<Button>();
        label = IsleTest::MakeRect("label", button, {60, 60}, {60, 60});
        label->AddComponent<Image>();
        panel = IsleTest::MakeRect("panel", canvas, {400, 0}, {200, 200});
        panel->AddComponent<Image>();
        tap = GameObject::Create("tap")->AddComponent<Game::TapOnButton>();
        tap->SetClip(click);
    }
    std::size_t Clicks() const { return sound->PlayingOneShots().size(); }

    const std::shared_ptr<const AudioClip> click = AudioClip::Create("tap", 30);
    EventSystem* events = nullptr;
    GameObject* button = nullptr;
    GameObject* label = nullptr;
    GameObject* panel = nullptr;
    Game::TapOnButton* tap = nullptr;
};

}  // namespace

TEST_F(TapOnButtonTest, APressOnAButtonClicksInTheFrameOfThePressAndOnlyThen) {
    Input::MovePointer(IsleTest::ScreenCentre(button));
    Input::PressMouseButton(0);
    IsleTest::RunFrames(1);
    ASSERT_EQ(Clicks(), 1u);
    EXPECT_EQ(sound->PlayingOneShots()[0], click);
    IsleTest::RunFrames(5);  // held
    Input::ReleaseMouseButton(0);
    IsleTest::RunFrames(2);
    EXPECT_EQ(Clicks(), 1u);

    IsleTest::Tap(button);
    EXPECT_EQ(Clicks(), 2u);
}

TEST_F(TapOnButtonTest, WhereAPressClicks) {
    const struct {
        const char* name;
        Vector2 point;
        std::size_t clicks;
    } cases[] = {
        {"on an image inside the button", IsleTest::ScreenCentre(label), 1},
        {"on an image that is no button", IsleTest::ScreenCentre(panel), 0},
        {"on empty space", {100, 100}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The button was the last thing pressed: its selection must not click for a press elsewhere.
        IsleTest::Tap(button);
        const std::size_t before = Clicks();
        IsleTest::TapAt(c.point);
        EXPECT_EQ(Clicks() - before, c.clicks);
    }
}

TEST_F(TapOnButtonTest, NothingClicksWhileSoundIsOff) {
    audio->SetActiveSound(false);
    IsleTest::Tap(button);
    EXPECT_EQ(Clicks(), 0u);
    audio->SetActiveSound(true);
    IsleTest::Tap(button);
    EXPECT_EQ(Clicks(), 1u);
}

TEST_F(TapOnButtonTest, AFingerOnAButtonClicks) {
    Input::BeginTouch(0, IsleTest::ScreenCentre(button));
    IsleTest::RunFrames(1);
    Input::EndTouch(0);
    IsleTest::RunFrames(1);
    EXPECT_EQ(Clicks(), 1u);
}
