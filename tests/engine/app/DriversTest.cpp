// The drivers end a run on SIGINT or SIGTERM as on a quit: the frame under way
// finishes, the quit notification goes out, nothing more runs.
#include "engine/app/Drivers.h"

#include <gtest/gtest.h>

#include <csignal>

#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "support/EngineFixture.h"

namespace {

struct QuitWatch : Engine::Behaviour {
    int quits = 0;
    void OnApplicationQuit() override { ++quits; }
};

class Drivers : public IsleTest::EngineTest {
protected:
    void TearDown() override {
        // A clock override left in place would reach the tests that follow, so it is dropped
        // before the base tears down.
        Engine::Clock::ClearOverride();
        EngineTest::TearDown();
    }
};

TEST_F(Drivers, ASignalEndsTheRunAsAQuit) {
    for (const int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        for (const bool realTime : {false, true}) {
            SCOPED_TRACE(realTime);
            Engine::Application::ResetForTests();
            auto* watch = Engine::GameObject::Create("watch")->AddComponent<QuitWatch>();
            // Must exist before the signal is raised: with the default handling, SIGINT or SIGTERM
            // would end the test process itself.
            const Engine::QuitOnSignals quitOnSignals;
            long seen = 0;
            const auto afterFrame = [&] {
                // raise returns after the handler has run, so the quit is asked for in the third
                // callback; the run then reports 3 frames, far short of the virtual driver's limit
                // of 3600.
                if (++seen == 3) std::raise(signal);
            };
            const long frames = realTime ? Engine::RealTimeDriver().Run(0, afterFrame)
                                         : Engine::VirtualTimeDriver(1.0 / 60.0).Run(3600, afterFrame);
            EXPECT_EQ(frames, 3);
            EXPECT_EQ(Engine::QuitOnSignals::Received(), signal);
            EXPECT_EQ(watch->quits, 1);
            Engine::Clock::ClearOverride();
        }
    }
}

}  // namespace
