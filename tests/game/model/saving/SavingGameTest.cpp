#include "game/model/saving/SavingGame.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "game/model/ModelFixture.h"

namespace {

using Game::Data::GameInfoStateData;

// A driver that records writes instead of touching files.
class RecordingSaveLoad : public Game::Core::Saving::SaveLoad {
public:
    void LoadData() override {}
    void Save(const GameInfoStateData& data, bool isCloudSavingRequired) override {
        if (failNext) {
            failNext = false;
            throw std::runtime_error("disk full");
        }
        writes.push_back({Engine::Time::frameCount(), data.Currency.Gold.ToDouble()});
        cloudFlags.push_back(isCloudSavingRequired);
    }
    struct Write {
        std::int64_t frame;
        double gold;
    };
    std::vector<Write> writes;
    std::vector<bool> cloudFlags;
    bool failNext = false;
};

class Autosave : public IsleTest::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        Engine::GameObject* root = Engine::GameObject::Create("Game");
        root->SetActive(false);
        root->AddComponent<Pelm::MonoCache::GlobalUpdate>();
        root->AddComponent<Pelm::Settings::GameSettings>();
        gameInfo = root->AddComponent<Game::GameInfo>();
        driver = root->AddComponent<RecordingSaveLoad>();
        saver = root->AddComponent<Game::Core::Saving::SavingGame>();
        saver->SetSaveLoad(driver);
        root->SetActive(true);
    }
    void Load() {
        gameInfo->Init(Played("g", 1, 50));
        FramesUntilLoaded(*gameInfo);
        driver->writes.clear();
    }
    Game::GameInfo* gameInfo = nullptr;
    RecordingSaveLoad* driver = nullptr;
    Game::Core::Saving::SavingGame* saver = nullptr;
};

TEST_F(Autosave, FindsItsModelAndIsTheInstance) {
    EXPECT_EQ(Game::Core::Saving::SavingGame::Instance(), saver);
    GameInfoStateData data;
    EXPECT_FALSE(saver->TryGetSavedData(data));
    EXPECT_EQ(Engine::ToJsonText(data), Engine::ToJsonText(GameInfoStateData{}));
    Load();
    EXPECT_TRUE(saver->TryGetSavedData(data));
    EXPECT_EQ(data.Currency.Gold.Mantissa, 50);
}

TEST_F(Autosave, WritesOnceMoreThanTheIntervalOfLoadedPlayHasPassed) {
    Frames(120, 0.25);  // 30 s before the model exists count for nothing
    Load();             // the loading frame itself counts 1/60 s
    Frames(59, 0.25);   // 14.75 s more: not more than the interval yet
    EXPECT_TRUE(driver->writes.empty());
    Frames(1, 0.25);
    ASSERT_EQ(driver->writes.size(), 1u);
    Frames(60, 0.25);  // exactly 15 s is not more than the interval
    EXPECT_EQ(driver->writes.size(), 1u);
    Frames(1, 0.25);
    EXPECT_EQ(driver->writes.size(), 2u);
    EXPECT_EQ(driver->cloudFlags, (std::vector<bool>{false, false}));
}

TEST_F(Autosave, TimeWhileLoadingDoesNotCount) {
    gameInfo->Init(Played("g", 1, 50));
    Frames(5, 0.25);
    FramesUntilLoaded(*gameInfo);
    driver->writes.clear();
    Frames(59, 0.25);  // with the 1.25 s of loading this would be more than 15 s
    EXPECT_TRUE(driver->writes.empty());
}

TEST_F(Autosave, ARequestIsWrittenInItsFrameAndTenRequestsAreOneWrite) {
    Load();
    Frames(3);
    const std::int64_t frame = Engine::Time::frameCount() + 1;
    auto* requester = Engine::GameObject::Create("Requester");
    struct Requests : Engine::Behaviour {
        Game::Core::Saving::SavingGame* saver = nullptr;
        int left = 10;
        void Update() override {
            for (; left > 0; --left) saver->Save(left == 5);
        }
    };
    requester->AddComponent<Requests>()->saver = saver;
    Frames(1);
    ASSERT_EQ(driver->writes.size(), 1u);
    EXPECT_EQ(driver->writes[0].frame, frame);
    EXPECT_FALSE(driver->cloudFlags[0]);  // the drivers always get false
    EXPECT_FALSE(saver->IsCloudSync());   // and the mark is cleared
    EXPECT_FALSE(saver->IsSavingRequired());
    Frames(5);
    EXPECT_EQ(driver->writes.size(), 1u);
}

TEST_F(Autosave, AWriteRestartsTheInterval) {
    Load();
    Frames(40, 0.25);
    saver->Save(false);
    Frames(1, 0.25);
    ASSERT_EQ(driver->writes.size(), 1u);
    Frames(60, 0.25);
    EXPECT_EQ(driver->writes.size(), 1u);
    Frames(1, 0.25);
    EXPECT_EQ(driver->writes.size(), 2u);
}

TEST_F(Autosave, AFailedWriteIsTriedAgainNextFrame) {
    Load();
    driver->failNext = true;
    Engine::LogCapture log;
    saver->Save(false);
    Frames(1);
    EXPECT_TRUE(driver->writes.empty());
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "disk full"));
    EXPECT_TRUE(saver->IsSavingRequired());
    Frames(1);
    EXPECT_EQ(driver->writes.size(), 1u);
    EXPECT_FALSE(saver->IsSavingRequired());
}

TEST_F(Autosave, PauseAndQuitWriteAtOnceWithOrWithoutARequest) {
    Load();
    gameInfo->Currency()->Gold().SetValue(77);
    Engine::Application::Pause(true);  // no request: written at once, the interval runs on
    ASSERT_EQ(driver->writes.size(), 1u);
    EXPECT_EQ(driver->writes[0].gold, 77);
    Engine::Application::Pause(false);  // resuming writes nothing
    EXPECT_EQ(driver->writes.size(), 1u);

    gameInfo->Currency()->Gold().SetValue(78);
    saver->Save(true);
    Engine::Application::Pause(true);  // the request is served now, not in a frame that may never come
    ASSERT_EQ(driver->writes.size(), 2u);
    EXPECT_EQ(driver->writes[1].gold, 78);
    EXPECT_FALSE(saver->IsSavingRequired());
    EXPECT_FALSE(saver->IsCloudSync());
    Engine::Application::Pause(false);
    Frames(1);
    EXPECT_EQ(driver->writes.size(), 2u);

    gameInfo->Currency()->Gold().SetValue(79);
    saver->Save(false);
    Engine::Application::NotifyQuit();
    ASSERT_EQ(driver->writes.size(), 3u);
    EXPECT_EQ(driver->writes[2].gold, 79);
}

TEST_F(Autosave, NothingIsWrittenBeforeTheModelIsLoaded) {
    saver->Save(false);
    Engine::Application::Pause(true);
    Frames(3);
    EXPECT_TRUE(driver->writes.empty());
}

}  // namespace
