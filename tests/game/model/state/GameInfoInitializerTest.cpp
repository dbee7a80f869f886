#include "game/model/state/GameInfoInitializer.h"

#include <gtest/gtest.h>

#include "framework/init/Initializer.h"
#include "framework/time/TimerTicker.h"
#include "game/model/ModelFixture.h"

namespace {

class GameSceneStart : public IsleTest::ModelTest {
protected:
    void TearDown() override {
        ModelTest::TearDown();
    }
    // The game scene's start-up objects; the initializer's Initialized event tells it ran.
    void StartGameScene() {
        Engine::GameObject* scene = Engine::GameObject::Create("GameScene");
        scene->SetActive(false);
        auto* initializer = scene->AddComponent<Pelm::Initialization::Initializer>();
        scene->AddComponent<Game::Core::GameInfoInitializer>()->SetInitializer(initializer);
        scene->SetActive(true);
    }
    int initialized = 0;
    Pelm::ScopedConnection counter =
        Pelm::Initialization::Initializer::Initialized().Subscribe([this] { ++initialized; });
};

TEST_F(GameSceneStart, LoadedModelStartsTheSceneAtOnce) {
    Boot boot = StartBoot();
    FramesUntilLoaded(*boot.gameInfo);
    StartGameScene();
    Frames(4);  // the initializer takes a few frames of its own
    EXPECT_EQ(initialized, 1);
}

TEST_F(GameSceneStart, ModelStillToLoadAsksTheDriverAndStartsOnLoaded) {
    Engine::LogCapture log;
    Engine::GameObject* services = Engine::GameObject::Create("Services");
    services->AddComponent<Pelm::MonoCache::GlobalUpdate>();
    services->AddComponent<Pelm::Settings::GameSettings>();
    // A driver that came up before the model root found nothing to load into.
    Engine::GameObject::Create("Driver")->AddComponent<Game::Core::Saving::SaveLoad>();
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "no GameInfo"));
    // The store model starts wall-clock waits as it is built.
    Engine::GameObject::Create("TimerTicker")->AddComponent<PelmLibrary::Tools::TimerTicker>();
    auto* gameInfo = Engine::GameObject::Create("GameInfo")->AddComponent<Game::GameInfo>();
    StartGameScene();
    Frames(1);
    EXPECT_TRUE(gameInfo->IsBuilding());
    EXPECT_EQ(initialized, 0);
    FramesUntilLoaded(*gameInfo);
    Frames(4);
    EXPECT_EQ(initialized, 1);
}

TEST_F(GameSceneStart, BootAndSceneInOneFrameBuildOnce) {
    Engine::LogCapture log;
    Boot boot = StartBoot();
    StartGameScene();
    FramesUntilLoaded(*boot.gameInfo);
    Frames(4);
    EXPECT_EQ(initialized, 1);
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 0u);
}

}  // namespace
