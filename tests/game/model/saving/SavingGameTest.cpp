#include "game/model/saving/SavingGame.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "framework/time/TimerTicker.h"
#include "game/model/ModelFixture.h"

namespace {

using Game::Data::GameInfoStateData;

// A driver that records writes instead of touching files. Its writes go
// through the driver's own path, so they run in the background when asked.
class RecordingSaveLoad : public Game::Core::Saving::SaveLoad {
public:
    void LoadData() override {}
    void Save(const GameInfoStateData& data) override {
        const std::int64_t frame = Engine::Time::frameCount();
        const double gold = data.Currency.Gold.ToDouble();
        SaveLoad::Write([this, frame, gold] {
            std::unique_lock lock(mutex);
            released.wait(lock, [this] { return !holding; });
            if (!failures.empty()) {
                const std::string failure = failures.front();
                failures.erase(failures.begin());
                throw std::runtime_error(failure);
            }
            writes.push_back({frame, gold});
        });
    }
    // Holds background writes until released.
    void Hold() {
        std::lock_guard lock(mutex);
        holding = true;
    }
    void Release() {
        {
            std::lock_guard lock(mutex);
            holding = false;
        }
        released.notify_all();
    }
    struct Write {
        std::int64_t frame;
        double gold;
    };
    std::vector<Write> writes;
    std::vector<std::string> failures;  // the next writes fail with these
    std::mutex mutex;
    std::condition_variable released;
    bool holding = false;
};

class Autosave : public IsleTest::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        // The store model starts wall-clock waits as it is built.
        Engine::GameObject::Create("TimerTicker")->AddComponent<PelmLibrary::Tools::TimerTicker>();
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
    EXPECT_FALSE(saver->IsCloudSync());  // the mark is cleared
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

TEST_F(Autosave, AFailedWriteIsTriedAgainOnTheAutosaveRhythmAndLoggedOncePerCause) {
    Load();
    driver->failures = {"disk full", "disk full", "disk full", "read-only file system"};
    Engine::LogCapture log;
    saver->Save(false);
    Frames(1, 0.25);
    EXPECT_TRUE(driver->writes.empty());
    EXPECT_EQ(saver->SaveFailure(), "disk full");
    EXPECT_TRUE(saver->IsSavingRequired());
    // Requests every frame do not bring the next try forward: it waits for the interval.
    for (int i = 0; i < 60; ++i) {
        saver->Save(false);
        Frames(1, 0.25);
    }
    EXPECT_TRUE(driver->failures.size() == 3u);
    Frames(1, 0.25);  // more than 15 s since the failure
    EXPECT_EQ(driver->failures.size(), 2u);
    Frames(122, 0.25);  // two more tries with the same cause, then another cause
    EXPECT_TRUE(driver->failures.empty());
    EXPECT_EQ(saver->SaveFailure(), "read-only file system");
    EXPECT_EQ(log.Count(Engine::LogType::Error), 2u);  // the first failure and the change of cause
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "the game could not be saved: disk full"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "the game could not be saved: read-only file system"));
    Frames(61, 0.25);
    ASSERT_EQ(driver->writes.size(), 1u);
    EXPECT_FALSE(saver->SaveFailure().has_value());
    EXPECT_FALSE(saver->IsSavingRequired());
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "the game is saved again"));
}

// Restores the drivers' default at the end of a test.
struct WritesInBackground {
    WritesInBackground() { Game::Core::Saving::SaveLoad::SetWritesInBackground(true); }
    ~WritesInBackground() { Game::Core::Saving::SaveLoad::SetWritesInBackground(false); }
    WritesInBackground(const WritesInBackground&) = delete;
    WritesInBackground& operator=(const WritesInBackground&) = delete;
};

TEST_F(Autosave, ABackgroundWriteHoldsUpNoFrameAndRequestsMeanwhileAreMerged) {
    const WritesInBackground background;
    Load();
    driver->Hold();
    gameInfo->Currency()->Gold().SetValue(60);
    saver->Save(false);
    Frames(1);
    EXPECT_TRUE(driver->IsWriting());
    // Frames go on while the disk is busy; their requests wait for the write in flight.
    for (const double gold : {61.0, 62.0, 63.0}) {
        gameInfo->Currency()->Gold().SetValue(gold);
        saver->Save(false);
        Frames(1);
    }
    EXPECT_TRUE(saver->IsSavingRequired());
    EXPECT_FALSE(saver->SavedPlayTime().has_value());  // nothing is known to be written yet
    driver->Release();
    driver->WaitForWrites();
    Frames(1);  // the waiting requests, merged into one write of this frame's state
    driver->WaitForWrites();
    ASSERT_EQ(driver->writes.size(), 2u);
    EXPECT_EQ(driver->writes[0].gold, 60);
    EXPECT_EQ(driver->writes[1].gold, 63);
    Frames(2);
    EXPECT_EQ(driver->writes.size(), 2u);
    ASSERT_TRUE(saver->SavedPlayTime().has_value());
    EXPECT_GE(*saver->SavedPlayTime(), 600);
}

TEST_F(Autosave, ABackgroundFailureIsReportedAndTheQuitWriteIsWaitedFor) {
    const WritesInBackground background;
    Load();
    driver->failures = {"disk full"};
    Engine::LogCapture log;
    saver->Save(false);
    Frames(1);
    driver->WaitForWrites();
    Frames(1);
    EXPECT_EQ(saver->SaveFailure(), "disk full");
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
    // The quit write is done when the quit notification returns, and it clears the failure.
    driver->Hold();
    std::thread release([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        driver->Release();
    });
    gameInfo->Currency()->Gold().SetValue(90);
    Engine::Application::NotifyQuit();
    release.join();
    ASSERT_EQ(driver->writes.size(), 1u);
    EXPECT_EQ(driver->writes[0].gold, 90);
    EXPECT_FALSE(saver->SaveFailure().has_value());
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
