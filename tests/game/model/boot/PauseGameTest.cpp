// Time in the background: measured on the steady clock, reported on resume,
// followed by one immediate timer tick.
#include "game/model/boot/PauseGame.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/app/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "framework/EventRecorder.h"
#include "framework/time/TimerTicker.h"
#include "support/EngineFixture.h"

namespace {

using Game::PauseGame;
using PelmLibrary::Tools::TimerTicker;

// Puts the timer ticker and the pause component on one object and gives the test both clocks:
// `steady` is moved by hand, and the wall clock is set through its override.
class PauseGameTest : public IsleTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Set before the component is created. The lambda reads the member at call time, so
        // changing `steady` is enough to let time pass.
        PauseGame::SetSteadyClockForTests([this] { return steady; });
        Engine::Clock::SetOverride(Engine::DateTime::FromLocal(2024, 5, 17, 12, 0, 0));
        Engine::GameObject* root = Engine::GameObject::Create("Game");
        ticker = root->AddComponent<TimerTicker>();
        pause = root->AddComponent<PauseGame>();
    }
    void TearDown() override {
        EngineTest::TearDown();
        // The replacement clock captures the fixture, so it is cleared before the fixture ends,
        // but after the engine teardown, during which components may still ask for the time.
        PauseGame::SetSteadyClockForTests({});
        Engine::Clock::ClearOverride();
    }

    double steady = 1000;
    TimerTicker* ticker = nullptr;
    PauseGame* pause = nullptr;
};

// The steady clock goes from 1000 to 1090.5, so 90.5 seconds are reported; the value is exact in
// binary, which allows the plain comparison.
TEST_F(PauseGameTest, AResumeReportsTheTimeAwayAndTicksOnce) {
    ValueRecorder<double> ended(pause->PauseEnded());
    CallCounter ticks(ticker->Tick());
    Engine::Application::Pause(true);
    EXPECT_TRUE(pause->IsPause());
    EXPECT_EQ(pause->PauseTime(), Engine::DateTime::FromLocal(2024, 5, 17, 12, 0, 0));
    steady += 90.5;
    Engine::Application::Pause(false);
    EXPECT_FALSE(pause->IsPause());
    EXPECT_EQ(ended.values, std::vector<double>{90.5});
    EXPECT_EQ(ticks.count, 1);
}

TEST_F(PauseGameTest, AResumeWithoutARecordedPauseReportsNothing) {
    ValueRecorder<double> ended(pause->PauseEnded());
    CallCounter ticks(ticker->Tick());
    // Called directly, with no pause before it, so there is no start from which a time away could
    // be measured.
    pause->OnApplicationPause(false);
    EXPECT_TRUE(ended.values.empty());
    EXPECT_EQ(ticks.count, 0);
}

TEST_F(PauseGameTest, TheTimeAwayFollowsTheSteadyClockNotTheLocalOne) {
    struct Case {
        const char* name;
        double steadyAway;    // what the steady clock measured
        int localHoursMoved;  // what the player did to the device clock meanwhile
        double reported;
    };
    const Case cases[] = {
        {"clock set back a day", 30, -24, 30},
        {"clock set forward a day", 30, 24, 30},
        {"a steady clock that stood still", 0, 0, 0},
        {"a steady clock that went back", -5, 0, 0},  // never a negative time away
    };
    // `steady` and the wall clock run on from case to case, as just the differences matter. In the
    // last case the steady clock falls by 5 and the report is held at 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ValueRecorder<double> ended(pause->PauseEnded());
        pause->OnApplicationPause(true);
        steady += c.steadyAway;
        Engine::Clock::SetOverride(Engine::Clock::Now().AddHours(c.localHoursMoved));
        pause->OnApplicationPause(false);
        EXPECT_EQ(ended.values, std::vector<double>{c.reported});
    }
}

TEST_F(PauseGameTest, WallClockTimersSeeTheClockAtOnceAfterAResume) {
    int ticksSeenAfterResume = 0;
    const Pelm::ScopedConnection tick = ticker->Tick().Subscribe([&] { ++ticksSeenAfterResume; });
    Engine::Application::Pause(true);
    Engine::Clock::SetOverride(Engine::Clock::Now().AddHours(3));
    steady += 3 * 3600;
    Engine::Application::Pause(false);
    // No frame is run in this test, so the one tick must come from the resume itself.
    EXPECT_EQ(ticksSeenAfterResume, 1);  // no frame has run yet
}

}  // namespace
