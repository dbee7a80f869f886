// The boot's percentage bar, the spare progress display and the preload
// window's held scene load.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "framework/init/Initializer.h"
#include "framework/ui/progress/ProgressBar.h"
#include "framework/ui/windows/InstantWindowAnimation.h"
#include "game/ui/boot/PreloadGameDisplay.h"
#include "game/ui/boot/PreloadProgressBar.h"
#include "game/ui/boot/PreloadWindow.h"
#include "support/EngineFixture.h"

namespace {

using Common::Preload::PreloadProgressBar;
using Common::Preload::PreloadWindow;

// Keeps every fraction it receives in call order, with resets in a list of their own, so a test
// can tell a bar that was reset from one that was moved.
class RecordingBar : public Pelm::UI::ProgressBar {
public:
    void SetValue(float fraction) override { values.push_back(fraction); }
    void ResetValue(float fraction) override { resets.push_back(fraction); }
    std::vector<float> values;
    std::vector<float> resets;
};

class PreloadTest : public IsleTest::EngineTest {
protected:
    // A percentage bar with its label and a recording bar.
    PreloadProgressBar* MakeBar(Engine::GameObject* parent = nullptr) {
        Engine::GameObject* object =
            Engine::GameObject::Create("Bar", parent ? parent->transform() : nullptr, true);
        // The object stays inactive while its parts are added and wired, so the percentage bar
        // already has its label and bar when activation starts it. The first test reads "0%"
        // straight after this method, before a frame has run. Under an inactive parent, as in the
        // window test, start-up waits until the parent is activated too.
        object->SetActive(false);
        label = object->AddComponent<Engine::UI::Text>();
        bar = object->AddComponent<RecordingBar>();
        auto* progress = object->AddComponent<PreloadProgressBar>();
        progress->SetPercentDisplay(label);
        progress->SetProgressBar(bar);
        object->SetActive(true);
        return progress;
    }

    Engine::UI::Text* label = nullptr;
    RecordingBar* bar = nullptr;
};

TEST_F(PreloadTest, TheBarGlidesToItsTargetInAFifthOfASecondAndNeverPassesIt) {
    PreloadProgressBar* progress = MakeBar();
    EXPECT_EQ(label->text(), "0%");
    EXPECT_EQ(bar->values, std::vector<float>{0});
    // The load's progress is divided by 0.9, the value at which it is held, so 0.45 becomes a
    // target of 0.5 and a held load becomes 1.
    progress->SetTarget(0.45f / 0.9f);  // a load standing at 0.45
    Frames(6);  // a tenth of a second: half way
    EXPECT_EQ(label->text(), "25%");
    // Six and seven frames make 13, about 0.217 s at 60 frames a second. The frame beyond 0.2 s
    // leaves room for rounding in the summed frame times.
    Frames(7);  // a fifth of a second and a frame
    EXPECT_EQ(progress->CurrentValue(), 0.5f);
    EXPECT_EQ(label->text(), "50%");
    for (float v : bar->values) EXPECT_LE(v, 0.5f);
    const std::size_t shown = bar->values.size();
    Frames(5);
    EXPECT_EQ(bar->values.size(), shown);  // at the target nothing more is shown
}

TEST_F(PreloadTest, AFullBarShowsOneHundredPercent) {
    PreloadProgressBar* progress = MakeBar();
    progress->SetTarget(0.3f);
    // Twenty frames are a third of a second, so the glide to 0.3 has ended and the next one starts
    // from a bar at rest.
    Frames(20);
    progress->SetTarget(1.0f);
    Frames(30);
    // The comparison is exact: the glide has to land on its target, not merely come close to it.
    EXPECT_EQ(progress->CurrentValue(), 1.0f);
    EXPECT_EQ(label->text(), "100%");
}

TEST_F(PreloadTest, TheSpareDisplayStartsEmptyAndShowsWhatItIsGiven) {
    Engine::GameObject* object = Engine::GameObject::Create("Display", true);
    object->SetActive(false);
    auto* text = object->AddComponent<Engine::UI::Text>();
    auto* recording = object->AddComponent<RecordingBar>();
    auto* display = object->AddComponent<::Preload::PreloadGameDisplay>();
    display->SetProgressBar(recording);
    display->SetTextProgress(text);
    object->SetActive(true);
    // The empty start arrives through ResetValue and not SetValue, which is why the list of values
    // below holds 0.37 alone.
    EXPECT_EQ(recording->resets, std::vector<float>{0});
    display->Render(0.37f);
    EXPECT_EQ(recording->values, std::vector<float>{0.37f});
    EXPECT_EQ(text->text(), "37%");
}

TEST_F(PreloadTest, TheWindowHoldsTheGameSceneAndClosesOnceItIsInitialised) {
    // Set by the scene's builder, so a pointer that is no longer null also tells the test that the
    // held scene has been activated.
    Pelm::Initialization::Initializer* initializer = nullptr;
    Engine::SceneManager::RegisterScene(1, "Game", [&] {
        initializer =
            Engine::GameObject::Create("Initializer")->AddComponent<Pelm::Initialization::Initializer>();
    });
    Engine::GameObject* carrier = Engine::GameObject::Create("PreloadCanvas", true);
    // The carrier has to outlive the change of scene, because the window on it is still waiting
    // for the new scene's initializer.
    Engine::Object::DontDestroyOnLoad(carrier);
    carrier->SetActive(false);
    Engine::GameObject* windowObject = Engine::GameObject::Create("Window", carrier->transform(), true);
    windowObject->AddComponent<Pelm::UI::Windows::InstantWindowAnimation>();
    PreloadProgressBar* progress = MakeBar(windowObject);
    auto* window = windowObject->AddComponent<PreloadWindow>();
    window->SetCkeckActivity(false);
    window->SetPreloadProgressBar(progress);
    window->SetParent(carrier);
    carrier->SetActive(true);
    // The reference turns false once the object is destroyed, so it can be tested after the close,
    // when the plain pointer may no longer be used.
    const Engine::Ref<Engine::GameObject> carrierRef(carrier);

    window->Load();
    EXPECT_TRUE(window->IsLoading());
    // Three frames of a load bring it to its held 0.9; the scene waits for 0.1 s + 0.25 s of real time.
    for (int i = 0; i < 60 && !initializer; ++i) Frames(1);
    // An assertion that stops the test, since the pointer is used further down. The loop above
    // gives up after 60 frames, one second.
    ASSERT_NE(initializer, nullptr);
    EXPECT_GE(Engine::Time::realtimeSinceStartup(), 0.35);
    EXPECT_FLOAT_EQ(progress->TargetValue(), 1.0f);
    EXPECT_FALSE(window->IsLoading());
    EXPECT_TRUE(carrierRef);  // the window stays until the scene reports itself ready

    // Building the scene did not close the window; only this call does. The close may take a few
    // frames, so the loop allows up to five.
    initializer->Init();
    for (int i = 0; i < 5 && carrierRef; ++i) Frames(1);
    EXPECT_FALSE(carrierRef);  // closed, and its carrier went with it
}

TEST_F(PreloadTest, WithoutItsPausesTheWindowActivatesTheSceneAsSoonAsTheLoadIsHeld) {
    bool built = false;
    Engine::SceneManager::RegisterScene(1, "Game", [&] { built = true; });
    Engine::GameObject* carrier = Engine::GameObject::Create("PreloadCanvas", true);
    Engine::Object::DontDestroyOnLoad(carrier);
    // No progress bar, parent or animation is set here, so the load must also run without them.
    auto* window = carrier->AddComponent<PreloadWindow>();
    window->SetStartDelay(0);
    window->SetActivationDelay(0);
    window->Load();
    int frames = 0;
    while (!built && frames < 60) {
        Frames(1);
        ++frames;
    }
    EXPECT_TRUE(built);
    // Three frames for the load leave five to spare. Even the shorter default pause of 0.1 s takes
    // six frames, so a pause still in force would go past the bound.
    EXPECT_LE(frames, 8);
}

}  // namespace
