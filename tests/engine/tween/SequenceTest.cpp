/*
 * Checks sequences, which place tweens, pauses and callbacks on one timeline and play them as a
 * single tween. Tests build a timeline, step it with Frames(count, seconds) and then look at the
 * values the tweens wrote and the order of the logged callbacks. Frame lengths are chosen to land
 * on the boundaries between parts, where ordering mistakes would show.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "support/EngineFixture.h"

using namespace Engine;
using namespace Engine::Tweening;

namespace {

class Sequences : public IsleTest::EngineTest {
protected:
    // Written by the tweens of MoveA and MoveB through a captured this, so the fixture has to
    // outlive them.
    double a = 0, b = 0;
    std::vector<std::string> log;

    // Linear replaces the default OutQuad so that expected values are plain proportions of the
    // elapsed time.
    Tween MoveA(double end, double duration) {
        return To<double>([this] { return a; }, [this](double v) { a = v; }, end, duration).SetEase(Ease::Linear);
    }
    Tween MoveB(double end, double duration) {
        return To<double>([this] { return b; }, [this](double v) { b = v; }, end, duration).SetEase(Ease::Linear);
    }
    // The text is captured by value because the callback runs long after this call has returned.
    std::function<void()> Note(std::string s) {
        return [this, s] { log.push_back(s); };
    }
};

}  // namespace

TEST_F(Sequences, AppendedTweensRunOneAfterAnotherAndTakeTheirStartWhenReached) {
    // The pop of a centred window: 0.5 to 1.05 in 0.2 s, then to 1 in 0.075 s.
    Transform* panel = GameObject::Create("panel")->transform();
    panel->SetLocalScale({0.5f, 0.5f, 0});
    Sequence s = Sequence::Create();
    s.Append(DOScale(*panel, 1.05f, 0.2).SetEase(Ease::Linear)).Append(DOScale(*panel, 1.0f, 0.075).SetEase(Ease::Linear));
    s.OnComplete(Note("done"));
    EXPECT_DOUBLE_EQ(s.Duration(), 0.275);
    Frames(4, 0.025);
    // 0.1 of the first 0.2 seconds has passed, so x is halfway from 0.5 to 1.05, at 0.775.
    EXPECT_NEAR(panel->localScale().x, 0.5 + 0.55 * 0.5, 1e-5);
    EXPECT_NEAR(panel->localScale().z, 1.05 * 0.5, 1e-5);  // all three axes go to the target
    Frames(4, 0.025);
    // The second tween has to start from the 1.05 reached here. Had it read its start when it was
    // created, it would jump back to 0.5.
    EXPECT_NEAR(panel->localScale().x, 1.05, 1e-5);
    EXPECT_TRUE(log.empty());
    Frames(3, 0.025);
    EXPECT_FLOAT_EQ(panel->localScale().x, 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"done"}));
}

TEST_F(Sequences, JoinRunsBesideThePreviousTween) {
    Sequence s = Sequence::Create();
    // Join starts b together with a, not after it, and the longer tween sets the length. After
    // 0.25 seconds a is a quarter done and b, with half the duration, is halfway to 2.
    s.Append(MoveA(1, 1.0)).Join(MoveB(2, 0.5));
    Frames(1, 0.25);
    EXPECT_DOUBLE_EQ(a, 0.25);
    EXPECT_DOUBLE_EQ(b, 1.0);
    Frames(3, 0.25);
    EXPECT_DOUBLE_EQ(a, 1);
    EXPECT_DOUBLE_EQ(b, 2);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(Sequences, IntervalsAndCallbacksSitOnTheTimeline) {
    Sequence s = Sequence::Create();
    s.AppendCallback(Note("at 0")).AppendInterval(0.5).AppendCallback(Note("at 0.5")).Append(MoveA(1, 0.5));
    // InsertCallback takes an absolute time and does not move the end, so the last callback still
    // lands at 1.0, after MoveA has run from 0.5 to 1.0.
    s.InsertCallback(0.75, Note("at 0.75")).AppendCallback(Note("at the end"));
    Frames(1, 0.25);
    EXPECT_EQ(log, (std::vector<std::string>{"at 0"}));
    Frames(1, 0.25);
    EXPECT_EQ(log, (std::vector<std::string>{"at 0", "at 0.5"}));
    EXPECT_DOUBLE_EQ(a, 0);
    Frames(1, 0.25);
    EXPECT_DOUBLE_EQ(a, 0.5);
    EXPECT_EQ(log.back(), "at 0.75");
    // These frames run past the end at 1.0, so the full comparison also shows that no callback
    // fires twice.
    Frames(3, 0.25);
    EXPECT_EQ(log, (std::vector<std::string>{"at 0", "at 0.5", "at 0.75", "at the end"}));
}

TEST_F(Sequences, NestedCompletionsComeOnTime) {
    Sequence s = Sequence::Create();
    s.Append(MoveA(1, 0.5).OnComplete(Note("a"))).Append(MoveB(1, 0.5).OnComplete(Note("b")));
    s.OnComplete(Note("sequence"));
    Frames(2, 0.25);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    Frames(2, 0.25);
    // The last part and the sequence end in the same frame; the part reports first.
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "sequence"}));
}

TEST_F(Sequences, RestartLoopsRewindTheTimelineAndFireCallbacksEachLoop) {
    Sequence s = Sequence::Create();
    s.Append(MoveA(1, 0.5)).AppendCallback(Note("end of loop"));
    s.SetLoops(3);
    std::vector<double> seen;
    for (int i = 0; i < 6; ++i) {
        Frames(1, 0.25);
        seen.push_back(a);
    }
    // A frame that lands exactly on the end of a loop shows the end value 1. The rewind to 0
    // becomes visible in the next frame, which is already halfway through the new loop.
    EXPECT_EQ(seen, (std::vector<double>{0.5, 1, 0.5, 1, 0.5, 1}));
    EXPECT_EQ(log.size(), 3u);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(Sequences, YoyoLoopsPlayTheTimelineBack) {
    Sequence s = Sequence::Create();
    s.Append(MoveA(1, 0.5)).Append(MoveB(1, 0.5));
    s.SetLoops(2, LoopType::Yoyo);
    Frames(4, 0.25);
    EXPECT_DOUBLE_EQ(a, 1);
    EXPECT_DOUBLE_EQ(b, 1);
    // The second loop runs backwards: at 1.25 seconds the timeline stands at 0.75, so b is back at
    // half while a is untouched. At 1.75 seconds it stands at 0.25, with b at 0 and a at half.
    Frames(1, 0.25);
    EXPECT_DOUBLE_EQ(a, 1);
    EXPECT_DOUBLE_EQ(b, 0.5);
    Frames(2, 0.25);
    EXPECT_DOUBLE_EQ(a, 0.5);
    EXPECT_DOUBLE_EQ(b, 0);
    Frames(1, 0.25);
    EXPECT_DOUBLE_EQ(a, 0);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(Sequences, ASequenceEaseBendsTheWholeTimeline) {
    Sequence s = Sequence::Create();
    s.Append(MoveA(1, 1.0));
    s.SetEase(Ease::InQuad);
    Frames(2, 0.25);
    // Half the time eased by InQuad is 0.5 squared, so the timeline stands at 0.25 and the linear
    // tween inside follows it.
    EXPECT_DOUBLE_EQ(a, 0.25);
}

TEST_F(Sequences, KillWithCompleteFinishesEveryPart) {
    Sequence s = Sequence::Create();
    s.Append(MoveA(1, 0.5).OnComplete(Note("a"))).AppendCallback(Note("callback")).Append(MoveB(2, 0.5));
    s.OnComplete(Note("sequence")).OnKill(Note("kill"));
    Frames(1, 0.25);
    // Completing jumps to the end of the timeline, so even MoveB, which had not started, reaches
    // its target. Skipped callbacks still run in timeline order, with the kill callback last.
    s.Kill(true);
    EXPECT_DOUBLE_EQ(a, 1);
    EXPECT_DOUBLE_EQ(b, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "callback", "sequence", "kill"}));
}

TEST_F(Sequences, KillStopsTheNestedTweensWhereTheyStand) {
    Sequence s = Sequence::Create();
    s.Append(MoveA(1, 1.0));
    Frames(1, 0.25);
    s.Kill();
    Frames(3, 0.25);
    EXPECT_DOUBLE_EQ(a, 0.25);
}

TEST_F(Sequences, RefusesTweensThatCannotJoinAndLeavesNestedOnesToTheSequence) {
    LogCapture logCapture;
    Tween running = MoveB(1, 1.0);
    Frames(1, 0.25);  // started
    Sequence s = Sequence::Create();
    Tween nested = MoveA(1, 1.0);
    // Three of the four calls are refused, each with a warning: running has already started,
    // nested already belongs to s, and s cannot contain itself. A refused Append leaves the
    // duration alone and the chain still continues.
    s.Append(nested).Append(running).Append(nested).Append(s);
    EXPECT_EQ(logCapture.Count(LogType::Warning), 3u);
    EXPECT_DOUBLE_EQ(s.Duration(), 1.0);
    // A nested tween is controlled by its sequence, so this only warns, and a keeps moving in the
    // next frame.
    nested.Kill();
    EXPECT_EQ(logCapture.Count(LogType::Warning), 4u);
    Frames(1, 0.25);
    EXPECT_DOUBLE_EQ(a, 0.25);
    s.Append(MoveB(0, 1.0));  // started: takes no more
    EXPECT_EQ(logCapture.Count(LogType::Warning), 5u);
    // nested is not counted by itself. The tween refused last stays alive as an independent one.
    EXPECT_EQ(TweenManager::ActiveCount(), 3u);  // running, the sequence, the refused one
}

TEST_F(Sequences, ASequenceDiesWhenATargetOfItsTweensIsDestroyed) {
    auto* go = GameObject::Create("panel");
    Sequence s = Sequence::Create();
    s.Append(DOScale(*go->transform(), 2.0f, 1.0)).OnComplete(Note("complete"));
    Frames(1, 0.25);
    Object::Destroy(go);
    // Together with the first frame this is 1.25 seconds, past the planned end, so the empty log
    // proves the sequence was dropped rather than completed.
    Frames(4, 0.25);
    EXPECT_FALSE(s.IsActive());
    EXPECT_TRUE(log.empty());
}
