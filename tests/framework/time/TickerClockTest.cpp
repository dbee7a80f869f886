// Countdowns are kept by deadline on the ticker's clock, yet each must run out
// on the very tick, and show the very time left, that counting it down tick by
// tick gives; saved games and play depend on it.
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "framework/time/ProgressTimer.h"
#include "framework/time/TimeFixture.h"

using Pelm::Time::Timer::ProgressTimer;

namespace {

class TickerClockTest : public IsleTest::TimeTest {};

// A countdown restarted with the same period whenever it runs out, as
// production rounds are, beside the same countdown done by hand.
struct Round {
    double period;
    std::unique_ptr<ProgressTimer> timer = std::make_unique<ProgressTimer>();
    Pelm::ScopedConnection again;
    std::vector<std::size_t> outAt;  // ticks on which it ran out

    double left = 0;  // by hand
    std::vector<std::size_t> expectedOutAt;
    std::size_t mismatches = 0;
    std::string firstMismatch;
};

TEST_F(TickerClockTest, CountdownsRunOutWhereCountingDownTickByTickWould) {
    struct Case {
        const char* name;
        std::vector<float> ticks;  // repeated in turn
        std::size_t count;
        float pauseFirst;  // one long tick before the others; 0 for none
    };
    const Case cases[] = {
        {"steady ticks", {0.05f}, 4000, 0},
        {"uneven frames", {0.05f, 0.0500001f, 0.0666667f, 0.0833333f, 0.24f, 0.06f, 0.0512f}, 4000, 0},
        {"a session of hours", {0.05f}, 80000, 0},
        {"after a long pause", {0.05f, 0.07f}, 4000, 5000.5f},
    };
    const double periods[] = {0.05, 0.1, 1.0 / 3.0, 2.55, 7.9999995231628418, 100.123, 1500.7, 1e-20, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::unique_ptr<Round>> rounds;
        for (double period : periods) {
            auto round = std::make_unique<Round>();
            round->period = period;
            round->left = period;
            rounds.push_back(std::move(round));
        }
        std::size_t tick = 0;
        for (auto& round : rounds) {
            Round* r = round.get();
            r->again = r->timer->Completed().Subscribe([r, &tick] {
                r->outAt.push_back(tick);
                r->timer->Start(r->period, 0);
            });
            r->timer->Start(r->period, 0);
        }
        const auto step = [&](float time) {
            ticker->OnTimeTick(time);
            for (auto& round : rounds) {
                Round& r = *round;
                r.left -= time;
                if (r.left <= 0) {
                    r.expectedOutAt.push_back(tick);
                    r.left = r.period;
                }
                if (r.timer->LeftTime() != r.left && r.mismatches++ == 0)
                    r.firstMismatch = "tick " + std::to_string(tick) + ": " +
                                      std::to_string(r.timer->LeftTime()) + " instead of " +
                                      std::to_string(r.left);
            }
            ++tick;
        };
        if (c.pauseFirst > 0) step(c.pauseFirst);
        for (std::size_t i = 0; i < c.count; ++i) step(c.ticks[i % c.ticks.size()]);
        for (const auto& round : rounds) {
            SCOPED_TRACE("period " + std::to_string(round->period));
            EXPECT_EQ(round->outAt, round->expectedOutAt);
            EXPECT_EQ(round->mismatches, 0u) << round->firstMismatch;
        }
    }
}

TEST_F(TickerClockTest, TheTimeLeftSavedMidwayIsTheOneCountedDown) {
    // Started at different moments, read back after many ticks (past a restart of the clock), as a save does.
    std::vector<std::unique_ptr<ProgressTimer>> timers;
    std::vector<double> byHand;
    for (int i = 0; i < 60; ++i) {
        timers.push_back(std::make_unique<ProgressTimer>());
        timers.back()->Start(5000, 4000 + 0.37 * i);
        byHand.push_back(4000 + 0.37 * i);
        for (int k = 0; k < 500; ++k) {
            ticker->OnTimeTick(0.05f);
            for (double& left : byHand) left -= 0.05f;
        }
    }
    for (std::size_t i = 0; i < timers.size(); ++i) {
        EXPECT_EQ(timers[i]->GetData().LeftTime, byHand[i]) << i;
        EXPECT_EQ(timers[i]->GetData().TargetTime, 5000);
    }
}

}  // namespace
