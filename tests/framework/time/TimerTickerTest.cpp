/*
 * Feeds frames of chosen lengths to the ticker and checks when it fires and what it hands over.
 * Frame time adds up until it reaches the interval, then Tick and TimeTick are raised and the sum
 * returns to zero. The direct calls OnTick and OnTimeTick bypass that sum.
 */
#include "framework/time/TimerTicker.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/SceneManager.h"
#include "framework/EventRecorder.h"
#include "framework/time/TimeFixture.h"

using PelmLibrary::Tools::TimerTicker;

namespace {

class TimerTickerTest : public IsleTest::TimeTest {};

TEST_F(TimerTickerTest, FiresOnceTheIntervalIsReachedAndHandsOverTheWholeAccumulation) {
    CallCounter ticks(ticker->Tick());
    ValueRecorder<float> elapsed(ticker->TimeTick());

    Frames(2, 0.02);
    EXPECT_EQ(ticks.count, 0);  // 0.04 is still below 0.05
    Frames(1, 0.02);
    ASSERT_EQ(ticks.count, 1);
    ASSERT_EQ(elapsed.Count(), 1u);
    EXPECT_NEAR(elapsed.values[0], 0.06f, 1e-6);
    EXPECT_EQ(ticker->Accumulated(), 0.0f);

    // It starts again from zero: the excess of the last tick is not carried over.
    Frames(2, 0.02);
    EXPECT_EQ(ticks.count, 1);
    // Three more frames are needed, 0.06 again. Had the excess of 0.01 been kept, the sum would
    // have reached 0.05 one frame earlier.
    Frames(1, 0.02);
    EXPECT_EQ(ticks.count, 2);
}

// The 0.2 s frame spans four intervals yet gives a single tick, so a listener that measures time
// must use the value handed over and not count ticks.
TEST_F(TimerTickerTest, UnevenFramesTickAtMostOncePerFrame) {
    ValueRecorder<float> elapsed(ticker->TimeTick());
    for (double dt : {0.01, 0.03, 0.2, 0.04, 0.02, 0.05}) Frames(1, dt);
    // 0.01+0.03 < 0.05; +0.2 fires with 0.24; 0.04 waits; +0.02 fires with 0.06; 0.05 fires alone.
    ASSERT_EQ(elapsed.Count(), 3u);
    EXPECT_NEAR(elapsed.values[0], 0.24f, 1e-6);
    EXPECT_NEAR(elapsed.values[1], 0.06f, 1e-6);
    EXPECT_NEAR(elapsed.values[2], 0.05f, 1e-6);
}

TEST_F(TimerTickerTest, TickComesBeforeTimeTickAndTheIntervalIsASetting) {
    ticker->SetInterval(0.5f);
    std::vector<int> order;
    Pelm::ScopedConnection a = ticker->Tick().Subscribe([&] { order.push_back(1); });
    Pelm::ScopedConnection b = ticker->TimeTick().Subscribe([&](float) { order.push_back(2); });
    // Nine frames make 0.45, still below the new interval of 0.5; the tenth reaches it.
    Frames(9, 0.05);
    EXPECT_TRUE(order.empty());
    Frames(1, 0.05);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(TimerTickerTest, ImmediateTicksRaiseAtOnceWithoutTouchingTheAccumulation) {
    CallCounter ticks(ticker->Tick());
    ValueRecorder<float> elapsed(ticker->TimeTick());
    Frames(1, 0.02);
    ticker->OnTick();
    ticker->OnTimeTick(3.5f);
    EXPECT_EQ(ticks.count, 1);
    EXPECT_EQ(elapsed.values, std::vector<float>{3.5f});
    // The 0.02 from the frame is still waiting, so a forced tick does not delay the next regular
    // one.
    EXPECT_NEAR(ticker->Accumulated(), 0.02f, 1e-7);
}

TEST_F(TimerTickerTest, SurvivesSceneLoads) {
    const Engine::Ref<TimerTicker> kept = ticker;
    Engine::Ref<Engine::GameObject> sceneObject;
    Engine::SceneManager::RegisterScene(1, "Game", [&] { sceneObject = Engine::GameObject::Create("Other"); });
    const auto load = [this] {
        auto op = Engine::SceneManager::LoadSceneAsync(1);
        while (!op->isDone()) Frames(1);
    };
    load();
    ASSERT_TRUE(sceneObject);
    // The second load overwrites sceneObject, so the first one is kept here to show that loading
    // really destroys what belonged to the old scene.
    Engine::Ref<Engine::GameObject> first = sceneObject;
    load();
    ASSERT_TRUE(first.IsDestroyed());
    ASSERT_TRUE(kept);
    EXPECT_EQ(TimerTicker::Instance(), ticker);
    CallCounter ticks(ticker->Tick());
    Frames(3, 0.02);
    // 3 x 0.02 passes the interval once; a second ticker feeding the same event, or a dead one,
    // would change this count.
    EXPECT_EQ(ticks.count, 1);
}

}  // namespace
