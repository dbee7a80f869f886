/*
 * Drives the game's real scenes inside a test, one frame at a time. Two subscriptions, renewed for
 * each run, carry the state: one counts finished scene starts, which the waiting loop polls
 * through its condition, and the other adjusts the tutorial whenever a scene has loaded. Ending a
 * run drops both, resets the engine and subscribes again, so one test can play several runs.
 */
#include "game/scenes/LiveSceneFixture.h"

#include "engine/app/Application.h"
#include "engine/core/MainThread.h"
#include "engine/core/Resets.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/services/AdMediation.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/init/Initializer.h"
#include "game/ui/tutorial/BigDialog.h"
#include "game/ui/tutorial/parts/TutorialBeginner.h"

namespace IsleTest {

namespace {
constexpr double kPatience = 60;  // seconds the ad stand-in's thread may take: a safety net only
}  // namespace

void LiveSceneTest::SetUp() {
    ModelTest::SetUp();
    Engine::AdMediation::UseManualTimeForTests();
    CountStarts();
}

void LiveSceneTest::TearDown() {
    // Both callbacks capture this fixture, so they are dropped before the base class tears down.
    initialized_.Disconnect();
    sceneLoaded_.Disconnect();
    ModelTest::TearDown();
}

void LiveSceneTest::CountStarts() {
    initialized_ = Pelm::Initialization::Initializer::Initialized().Subscribe([this] { ++initializedCount; });
    // Before the scene starts: the root finds its object off and ends at once.
    sceneLoaded_ = Engine::SceneManager::SceneLoaded().Subscribe([this](Engine::Scene*) {
        // Tested first, so it wins when playTutorial is set too; a scene without the dialog is
        // left alone.
        if (tutorialUnseen) {
            if (auto* dialog = Engine::FindObjectOfType<Game::Tutorial::BigDialog>()) {
                Engine::Transform* top = dialog->transform();
                while (top->parent() != nullptr) top = top->parent();
                auto* group = top->gameObject()->GetComponent<Engine::UI::CanvasGroup>();
                if (group == nullptr) group = top->gameObject()->AddComponent<Engine::UI::CanvasGroup>();
                group->SetAlpha(0);
                group->SetBlocksRaycasts(false);
            }
            return;
        }
        if (playTutorial) return;
        if (auto* root = Engine::FindObjectOfType<Game::Tutorial::Parts::TutorialBeginner>())
            root->gameObject()->SetActive(false);
    });
}

bool LiveSceneTest::FramesUntil(const std::function<bool()>& done, double frameSeconds) {
    // The condition is tested before each frame and once more after the last, so one that already
    // holds costs no frame. At 1.0 a frame the limit is 400 s of game time, at the default about
    // 6.7 s.
    for (int i = 0; i < 400; ++i) {
        if (done()) return true;
        Pelm::Saving::FileSaveLoad::WaitForIdle();
        EXPECT_TRUE(Engine::AdMediation::WaitForIdle(kPatience));
        Frames(1, frameSeconds);
    }
    return done();
}

void LiveSceneTest::Quit() {
    Engine::Application::NotifyQuit();
    // The quit notification comes first, and its save must reach the files before the resets.
    Pelm::Saving::FileSaveLoad::WaitForIdle();
    Engine::MainThread::Pump();
    initialized_.Disconnect();
    sceneLoaded_.Disconnect();
    Engine::Resets::RunAll();  // the next run starts from what a new process has, as each test does
    Engine::AdMediation::UseManualTimeForTests();
    // With the old count kept, UntilLive() would return at once in the next run.
    initializedCount = 0;
    CountStarts();
}

}  // namespace IsleTest
