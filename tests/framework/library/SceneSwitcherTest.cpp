/*
 * Drives the switcher's asynchronous scene change frame by frame against two registered scenes.
 * Progress is judged from outside, by how many routines the scheduler still holds and which build
 * index is active. The tests therefore depend on the exact number of frames run between a call and
 * its check.
 */
#include "framework/library/SceneSwitcher.h"

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "support/EngineFixture.h"

namespace {

using Engine::SceneManager;
using PelmLibrary::SceneSwitcher;

class SceneSwitcherTest : public IsleTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::RegisterScene(0, "Start", [] { Engine::GameObject::Create("switcher")->AddComponent<SceneSwitcher>(); });
        SceneManager::RegisterScene(1, "Next", [] {});
        SceneManager::LoadScene(0);
        // Gives the load time to finish, as the switcher exists only once scene 0 has been built.
        Frames(5);
        switcher_ = Engine::FindObjectOfType<SceneSwitcher>();
        ASSERT_NE(switcher_, nullptr);
    }

    static int ActiveIndex() { return SceneManager::GetActiveScene()->buildIndex(); }

    // Owned by scene 0, so it must not be used after scene 1 has become active.
    SceneSwitcher* switcher_ = nullptr;
};

TEST_F(SceneSwitcherTest, AllowsActivationOnceTheLoadHoldsAtNinetyPercentThenEnds) {
    switcher_->SwitchAsync(1);
    EXPECT_EQ(Engine::RoutineScheduler::Count(), 1u) << "the first step started the load and waits";

    // The engine's load climbs 0.3 a frame and reaches 0.9 in the third frame,
    // where the routine lets the scene activate and ends.
    Frames(3);
    EXPECT_EQ(Engine::RoutineScheduler::Count(), 0u);
    EXPECT_EQ(ActiveIndex(), 0);

    // Permission and activation are a frame apart: the routine is gone after frame three, but the
    // scene changes in frame four.
    Frames(1);
    EXPECT_EQ(ActiveIndex(), 1);
    EXPECT_EQ(Engine::FindObjectOfType<SceneSwitcher>(), nullptr) << "the switcher went with its scene";
}

TEST_F(SceneSwitcherTest, ActivationStaysHeldWhileTheLoadIsShortOfNinetyPercent) {
    switcher_->SwitchAsync(1);
    Frames(1);
    switcher_->SetEnabled(false);  // stops the routine before it allows activation
    // Far more than the four frames a full switch takes, so scene 0 can still be active only
    // because activation is held.
    Frames(20);
    EXPECT_EQ(ActiveIndex(), 0) << "the load was started with activation held";
}

TEST_F(SceneSwitcherTest, UnknownSceneEndsTheRoutineAtOnce) {
    Engine::LogCapture log;
    // Only indices 0 and 1 are registered, so no load can start and no routine is left waiting.
    switcher_->SwitchAsync(9);
    EXPECT_EQ(Engine::RoutineScheduler::Count(), 0u);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "9"));
    Frames(5);
    EXPECT_EQ(ActiveIndex(), 0);
}

}  // namespace
