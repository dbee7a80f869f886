/*
 * Loads scenes through the scene manager and checks what is in the world afterwards. A scene is
 * registered as a build index, a name and a builder function that creates its objects; loading
 * takes some frames, so tests run Frames before they look for the result. A Marker component
 * carries a value that tells which object survived or what was already set when it awoke.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace {

struct Marker : Behaviour {
    int value = 0;
    // Starts at -1 so that a wrong order shows: -1 means Awake has not run, 0 that it ran before
    // the builder set value, 42 that it ran after.
    int seenInAwake = -1;
    void Awake() override { seenInAwake = value; }
};

class Scenes : public IsleTest::EngineTest {};

}  // namespace

TEST_F(Scenes, BuilderSetsFieldsBeforeAwake) {
    SceneManager::RegisterScene(1, "One", [] {
        auto* m = GameObject::Create("m")->AddComponent<Marker>();
        m->value = 42;
    });
    SceneManager::LoadScene(1);
    Frames(5);
    auto* m = FindObjectOfType<Marker>();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->seenInAwake, 42);
    EXPECT_EQ(SceneManager::GetActiveScene()->buildIndex(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "One");
}

TEST_F(Scenes, HeldActivationStopsAtNinetyPercent) {
    SceneManager::RegisterScene(1, "One", [] { GameObject::Create("m")->AddComponent<Marker>(); });
    auto op = SceneManager::LoadSceneAsync(1);
    op->SetAllowSceneActivation(false);
    int completed = 0;
    auto c = op->Completed().Subscribe([&] { ++completed; });
    Frames(20);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    // While activation is held the builder has not run, so none of its objects exist; once
    // released, the load needs one more frame to finish.
    EXPECT_EQ(FindObjectOfType<Marker>(), nullptr);
    op->SetAllowSceneActivation(true);
    Frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_NE(FindObjectOfType<Marker>(), nullptr);
}

TEST_F(Scenes, LoadingReplacesTheSceneButKeepsPersistentObjects) {
    SceneManager::RegisterScene(0, "Zero", [] {
        GameObject::Create("scene-bound")->AddComponent<Marker>()->value = 1;
        auto* kept = GameObject::Create("kept");
        kept->AddComponent<Marker>()->value = 2;
        GameObject::Create("kept-child", kept->transform());
        Object::DontDestroyOnLoad(kept);
    });
    SceneManager::RegisterScene(1, "One", [] {});
    SceneManager::LoadScene(0);
    Frames(5);
    SceneManager::LoadScene(1);
    Frames(5);
    auto* m = FindObjectOfType<Marker>();
    ASSERT_NE(m, nullptr);
    // The marker of the replaced scene had 1, so 2 proves that the one found is the persistent
    // object's.
    EXPECT_EQ(m->value, 2);
    EXPECT_EQ(m->gameObject()->transform()->childCount(), 1);
    // Marking the parent takes its child along: kept and kept-child make two.
    EXPECT_EQ(World::PersistentScene().Objects().size(), 2u);
}

TEST_F(Scenes, UnknownBuildIndexIsAnErrorNotACrash) {
    LogCapture capture;
    auto op = SceneManager::LoadSceneAsync(7);
    // Checked with no frame run: the caller gets an operation that is already finished, not a null
    // one.
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(capture.Contains(LogType::Error, "7"));
}

TEST_F(Scenes, ABuilderThatThrowsIsLoggedCountedAndTheSceneStillLoads) {
    SceneManager::RegisterScene(1, "One", [] {
        GameObject::Create("m")->AddComponent<Marker>();
        throw std::runtime_error("Missing asset \"Audio/MusicConfig\"");
    });
    LogCapture capture;
    auto op = SceneManager::LoadSceneAsync(1);
    Frames(5);
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(capture.Contains(LogType::Exception, "Audio/MusicConfig"));
    EXPECT_EQ(SceneManager::FailedBuilds(), 1);
    EXPECT_NE(FindObjectOfType<Marker>(), nullptr);  // what was built before the throw stays
    SceneManager::ResetForTests();
    EXPECT_EQ(SceneManager::FailedBuilds(), 0);
}
