/*
 * Drives tweens through simulated frames of a fixed length and compares the tweened number with
 * hand-worked values. The fixture holds one double, and its helper builds linear tweens whose
 * getter and setter reach that double, so a value after some frames is simply start plus distance
 * times elapsed share. A second helper makes callbacks that append a word to a shared log, which
 * shows their order. Tweens advance when frames run, while killing or completing one through its
 * handle or the manager takes effect at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "support/EngineFixture.h"

using namespace Engine;
using namespace Engine::Tweening;

namespace {

class Tweens : public IsleTest::EngineTest {
protected:
    double value = 0;
    std::vector<std::string> log;

    // The end is an absolute value, not a distance. The ease is set to linear so that expectations
    // stay proportional to time; a test that needs another curve builds its tween with To
    // directly.
    Tween Move(double end, double duration) {
        return To<double>([this] { return value; }, [this](double v) { value = v; }, end, duration).SetEase(Ease::Linear);
    }
    // The string is captured by value, because the callback runs frames after the argument has
    // gone.
    std::function<void()> Note(std::string s) {
        return [this, s] { log.push_back(s); };
    }
};

// Runs frames from inside a frame: a behaviour that makes a tween in Update.
struct MakesTweenInUpdate : Behaviour {
    // Must be set before the first Update runs: the lambdas read through it when the tween plays.
    double* value = nullptr;
    // Keeps later frames from adding a second tween on the same value.
    bool made = false;
    void Update() override {
        if (made) return;
        made = true;
        To<double>([this] { return *value; }, [this](double v) { *value = v; }, 1.0, 1.0).SetEase(Ease::Linear);
    }
};

}  // namespace

// Two frames cover half the second, so 0 to 20 gives 10. Had the start been taken when the tween
// was made, 10 to 20 would give 15.
TEST_F(Tweens, TakesItsStartValueWhenItStarts) {
    value = 10;
    Move(20, 1.0);
    value = 0;  // after the tween was made, before its first frame
    Frames(2, 0.25);
    EXPECT_DOUBLE_EQ(value, 10);
}

// If the tween also advanced in the frame whose Update made it, the first check would already see
// 0.25.
TEST_F(Tweens, StartsWithTheFrameAfterTheOneThatMadeIt) {
    auto* go = GameObject::Create("maker");
    auto* maker = go->AddComponent<MakesTweenInUpdate>();
    maker->value = &value;
    Frames(1, 0.25);  // the tween is made during this frame
    EXPECT_DOUBLE_EQ(value, 0);
    Frames(1, 0.25);
    EXPECT_DOUBLE_EQ(value, 0.25);
}

// Ten frames reach about 0.25 s and must not complete. The eleventh must, although the summed time
// is slightly under the duration, and it must land exactly on the end value. Five further frames
// prove that completion is not repeated and that the tween has left the manager.
TEST_F(Tweens, CompletesOnTheFrameThatReachesItsDurationDespiteRounding) {
    // 0.025 s summed eleven times falls a hair short of 0.275.
    int completed = 0;
    Move(1, 0.275).OnComplete([&] { ++completed; });
    Frames(10, 0.025);
    EXPECT_EQ(completed, 0);
    EXPECT_LT(value, 1);
    Frames(1, 0.025);
    EXPECT_EQ(completed, 1);
    EXPECT_DOUBLE_EQ(value, 1);
    Frames(5, 0.025);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(TweenManager::ActiveCount(), 0u);
}

// The duration is used up in the second frame; the third shows that nothing is called again
// afterwards.
TEST_F(Tweens, CallbacksRunInOrder) {
    Move(1, 0.5).OnStart(Note("start")).OnComplete(Note("complete")).OnKill(Note("kill"));
    Frames(3, 0.25);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "complete", "kill"}));
}

// The delay ends exactly on the second frame, which calls OnStart and reads the start value, now
// 0. Two more frames are half of the duration, so 0 to 10 gives 5. A start value of 5 taken early
// would give 7.5.
TEST_F(Tweens, DelayHoldsTheStart) {
    value = 5;
    Tween t = Move(10, 1.0).SetDelay(0.5).OnStart(Note("start"));
    Frames(1, 0.25);
    value = 0;  // still in the delay: the start value is not taken yet
    Frames(1, 0.25);
    EXPECT_DOUBLE_EQ(value, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
    Frames(2, 0.25);
    EXPECT_DOUBLE_EQ(value, 5);
    EXPECT_TRUE(t.IsActive());
}

// Making the tween changes nothing by itself; the jump to the end waits for a frame, however
// short.
TEST_F(Tweens, ZeroDurationEndsOnItsFirstFrame) {
    int completed = 0;
    Move(3, 0).OnComplete([&] { ++completed; });
    EXPECT_DOUBLE_EQ(value, 0);
    Frames(1, 0.01);
    EXPECT_DOUBLE_EQ(value, 3);
    EXPECT_EQ(completed, 1);
}

// The frame that ends a loop shows the end value 1, not the 0 of the next loop's beginning. The
// following frame stands at 1.25 s and shows 0.25. OnComplete counts the whole run, not the loops.
TEST_F(Tweens, RestartLoopsFinishEachLoopThenBeginAgain) {
    int completed = 0;
    Move(1, 1.0).SetLoops(2).OnComplete([&] { ++completed; });
    std::vector<double> seen;
    for (int i = 0; i < 8; ++i) {
        Frames(1, 0.25);
        seen.push_back(value);
    }
    EXPECT_EQ(seen, (std::vector<double>{0.25, 0.5, 0.75, 1, 0.25, 0.5, 0.75, 1}));
    EXPECT_EQ(completed, 1);
}

TEST_F(Tweens, YoyoLoopsPlayBackwardsAndAnEvenCountEndsAtTheStart) {
    value = 0;
    Move(1, 1.0).SetLoops(2, LoopType::Yoyo);
    std::vector<double> seen;
    for (int i = 0; i < 8; ++i) {
        Frames(1, 0.25);
        seen.push_back(value);
    }
    EXPECT_EQ(seen, (std::vector<double>{0.25, 0.5, 0.75, 1, 0.75, 0.5, 0.25, 0}));
}

// After 1.25 s the way back stands at 0.75 of the forward curve, and 0.75 squared is 0.5625.
// Easing the way back as a fresh curve would give 1 - 0.25 squared, or 0.9375.
TEST_F(Tweens, YoyoPlaysTheEaseBackwards) {
    To<double>([this] { return value; }, [this](double v) { value = v; }, 1.0, 1.0).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo);
    Frames(5, 0.25);  // a quarter into the way back: three quarters of the curve
    EXPECT_NEAR(value, 0.5625, 1e-9);
}

// 41 frames make 10.25 s, which is 20 whole loops of 0.5 s and half of another. Loop index 20 is
// even and so plays forwards, giving 0.5.
TEST_F(Tweens, InfiniteLoopsNeverComplete) {
    int completed = 0;
    Tween t = Move(1, 0.5).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completed; });
    Frames(41, 0.25);
    EXPECT_TRUE(t.IsActive());
    EXPECT_EQ(completed, 0);
    EXPECT_DOUBLE_EQ(value, 0.5);
}

TEST_F(Tweens, KillLeavesTheValueWhereItStands) {
    Tween t = Move(1, 1.0).OnComplete(Note("complete")).OnKill(Note("kill"));
    Frames(1, 0.25);
    t.Kill();
    Frames(4, 0.25);
    EXPECT_DOUBLE_EQ(value, 0.25);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(log, (std::vector<std::string>{"kill"}));
    t.Kill();  // a second kill does nothing
    EXPECT_EQ(log.size(), 1u);
}

// Everything happens inside the Kill call, with no further frame: the value jumps, then OnComplete
// runs before OnKill. The handle still reports completion afterwards.
TEST_F(Tweens, KillWithCompleteJumpsToTheEnd) {
    Tween t = Move(1, 1.0).OnComplete(Note("complete")).OnKill(Note("kill"));
    Frames(1, 0.25);
    t.Kill(true);
    EXPECT_DOUBLE_EQ(value, 1);
    EXPECT_TRUE(t.IsComplete());
    EXPECT_EQ(log, (std::vector<std::string>{"complete", "kill"}));
}

TEST_F(Tweens, CompletingATweenThatHasNotStartedTakesItsStartFirst) {
    value = 4;
    Move(8, 1.0).SetLoops(3, LoopType::Yoyo).Complete();
    EXPECT_DOUBLE_EQ(value, 8);  // an odd count of yoyo loops ends at the end
}

// The first tween stays at 0.25 after its kill while the other goes on to 0.5. Kill returns how
// many tweens it ended, and a null target ends none here.
TEST_F(Tweens, KillByTargetStopsOnlyThatTargetsTweens) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    double other = 0;
    Move(1, 1.0).SetTarget(a);
    To<double>([&] { return other; }, [&](double v) { other = v; }, 1.0, 1.0).SetEase(Ease::Linear).SetTarget(b);
    Frames(1, 0.25);
    EXPECT_TRUE(TweenManager::IsTweening(a));
    EXPECT_EQ(TweenManager::Kill(a), 1);
    EXPECT_FALSE(TweenManager::IsTweening(a));
    Frames(1, 0.25);
    EXPECT_DOUBLE_EQ(value, 0.25);
    EXPECT_DOUBLE_EQ(other, 0.5);
    EXPECT_EQ(TweenManager::Kill(nullptr), 0);
}

// OnComplete starts a new tween on the same target while the kill is still under way. That one is
// neither counted nor ended. It starts from 1, so a quarter of the way to 5 is 2.
TEST_F(Tweens, KillByTargetWithCompleteSparesTweensItsCallbacksStart) {
    auto* a = GameObject::Create("a");
    Move(1, 1.0).SetTarget(a).OnComplete([&] { Move(5, 1.0).SetTarget(a); });
    EXPECT_EQ(TweenManager::Kill(a, true), 1);
    EXPECT_DOUBLE_EQ(value, 1);
    EXPECT_TRUE(TweenManager::IsTweening(a));
    Frames(1, 0.25);
    EXPECT_DOUBLE_EQ(value, 2);
}

// The getter and setter hold a plain pointer to the group, so the tween must stop before either is
// called on a destroyed object. SetTarget is what ties the two lifetimes together, and this kind
// of end skips both OnComplete and OnKill.
TEST_F(Tweens, ATweenWhoseTargetIsDestroyedDiesWithoutCallingBack) {
    auto* go = GameObject::Create("panel");
    auto* group = go->AddComponent<UI::CanvasGroup>();
    int calls = 0;
    Tween t = To<float>([group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, 0.0f, 1.0)
                  .SetTarget(group)
                  .OnComplete([&] { ++calls; })
                  .OnKill([&] { ++calls; });
    Frames(1, 0.25);
    Object::Destroy(go);
    Frames(4, 0.25);  // under the sanitizers a touch of the dead group would fail here
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(calls, 0);
}

// The wait counts scaled time: at a time scale of 0 ten frames add nothing, and after the scale is
// back at 1 two frames make up the 0.5 s.
TEST_F(Tweens, DelayedCallRunsOnGameTime) {
    int calls = 0;
    TweenManager::DelayedCall(1.0, [&] { ++calls; });
    Frames(3, 0.25);
    EXPECT_EQ(calls, 0);
    Frames(1, 0.25);
    EXPECT_EQ(calls, 1);

    Time::SetTimeScale(0);
    TweenManager::DelayedCall(0.5, [&] { ++calls; });
    Frames(10, 0.25);
    EXPECT_EQ(calls, 1);
    Time::SetTimeScale(1);
    Frames(2, 0.25);
    EXPECT_EQ(calls, 2);
}

// No frame has run, so both tweens are completed before their first step and still reach their end
// values.
TEST_F(Tweens, KillAllWithAndWithoutCompleting) {
    double other = 0;
    Move(1, 1.0);
    To<double>([&] { return other; }, [&](double v) { other = v; }, 2.0, 1.0);
    EXPECT_EQ(TweenManager::ActiveCount(), 2u);
    EXPECT_EQ(TweenManager::KillAll(true), 2);
    EXPECT_DOUBLE_EQ(value, 1);
    EXPECT_DOUBLE_EQ(other, 2);
    EXPECT_EQ(TweenManager::ActiveCount(), 0u);
}

// Loading a scene leaves the tween running, whereas the engine reset drops it without calling
// back. The fixture's value survives the reset at 0.5, so a quarter of the way down to 0 is 0.375.
TEST_F(Tweens, LiveAcrossSceneLoadsAndDieWithAnEngineReset) {
    SceneManager::RegisterScene(1, "One", [] {});
    int calls = 0;
    Move(1, 1.0).OnComplete([&] { ++calls; }).OnKill([&] { ++calls; });
    SceneManager::LoadScene(1);
    Frames(2, 0.25);
    EXPECT_DOUBLE_EQ(value, 0.5);
    Application::ResetForTests();
    EXPECT_EQ(TweenManager::ActiveCount(), 0u);
    EXPECT_EQ(calls, 0);
    // A new world gets a new driver.
    Move(0, 1.0);
    Frames(1, 0.25);
    EXPECT_DOUBLE_EQ(value, 0.375);
}

// The first tween throws in the first frame. The second needs another frame to reach 1, which
// proves that the exception did not stop the manager.
TEST_F(Tweens, AThrowingCallbackIsLoggedAndEndsOnlyItsTween) {
    LogCapture logCapture;
    double other = 0;
    Move(1, 0.25).OnComplete([] { throw std::runtime_error("boom"); });
    To<double>([&] { return other; }, [&](double v) { other = v; }, 1.0, 0.5).SetEase(Ease::Linear);
    Frames(2, 0.25);
    EXPECT_TRUE(logCapture.Contains(LogType::Exception, "boom"));
    EXPECT_DOUBLE_EQ(other, 1);
}

// Setters on an empty or outlived handle can still be chained. Duration includes the loops: 4
// times 0.25 s is 1 s.
TEST_F(Tweens, HandlesOfGoneTweensDoNothing) {
    Tween none;
    none.SetEase(Ease::InQuad).SetLoops(3).OnComplete([] {}).Kill(true);
    EXPECT_FALSE(none.IsActive());
    EXPECT_EQ(none.Duration(), 0);
    Tween t = Move(1, 0.25).SetLoops(4);
    EXPECT_DOUBLE_EQ(t.Duration(), 1.0);
    Frames(5, 0.25);
    EXPECT_FALSE(t.IsActive());
    t.SetEase(Ease::InQuad).Kill(true);  // gone: nothing happens
    EXPECT_DOUBLE_EQ(value, 1);
}
