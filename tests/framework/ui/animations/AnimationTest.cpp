#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "framework/ui/animations/EnableAnimation.h"
#include "framework/ui/animations/GroupAnimation.h"
#include "framework/ui/animations/ScaleAnimation.h"
#include "support/EngineFixture.h"

using namespace Engine;
using namespace Pelm::Animations;

namespace {

class Animations : public IsleTest::EngineTest {
protected:
    float Scale(const ScaleAnimation* a) const { return a->transform()->localScale().x; }
};

// Logs its id on start and the negated id on stop, so one list shows both order and kind. The log
// must be set before the first start, as the pointer is used unchecked.
struct Counting : AnimationBehaviour {
    std::vector<int>* log = nullptr;
    int id = 0;
    void StartAnimation() override { log->push_back(id); }
    void StopAnimation() override { log->push_back(-id); }
};

}  // namespace

TEST_F(Animations, APulseRisesFallsAndSettlesThenRepeats) {
    auto* pulse = GameObject::Create("badge")->AddComponent<ScaleAnimation>();
    pulse->StartAnimation();
    Frames(5, 0.05);  // the rise: 0.25 s
    EXPECT_FLOAT_EQ(Scale(pulse), 1.025f);
    EXPECT_FLOAT_EQ(pulse->transform()->localScale().z, 1.025f);  // uniform
    Frames(5, 0.05);  // half of the fall (0.5 s, in-out): half the way
    // An in-out curve is at half its way at half its time, midway between 1.025 and 0.975.
    EXPECT_NEAR(Scale(pulse), 1.0f, 1e-5);
    Frames(5, 0.05);
    EXPECT_FLOAT_EQ(Scale(pulse), 0.975f);
    Frames(4, 0.05);  // the return (0.25 s, in-quad) is slow at first
    // Four of five frames are 0.8 of the time, and in-quad squares that to 0.64: 0.975 + 0.016 =
    // 0.991.
    EXPECT_NEAR(Scale(pulse), 0.975f + 0.025f * 0.64f, 1e-5);
    Frames(1, 0.05);
    EXPECT_FLOAT_EQ(Scale(pulse), 1.0f);  // one cycle: one second
    Frames(3, 0.05);  // rising again
    EXPECT_GT(Scale(pulse), 1.0f);
}

TEST_F(Animations, StoppingMidPulseLeavesExactlyOne) {
    auto* pulse = GameObject::Create("badge")->AddComponent<ScaleAnimation>();
    pulse->StartAnimation();
    // 0.4 s is inside the fall, so the scale is not at a resting value when the stop comes.
    Frames(8, 0.05);
    pulse->StopAnimation();
    EXPECT_EQ(pulse->transform()->localScale(), (Vector3{1, 1, 1}));
    // A whole second, one full cycle, so a tween that was still alive would show.
    Frames(20, 0.05);
    EXPECT_EQ(pulse->transform()->localScale(), (Vector3{1, 1, 1}));
    EXPECT_FALSE(Tweening::TweenManager::IsTweening(pulse->transform()));
}

TEST_F(Animations, StartingAgainRestartsThePulse) {
    auto* pulse = GameObject::Create("badge")->AddComponent<ScaleAnimation>();
    pulse->SetTime(0.1f);
    pulse->SetTargetScale({2, 0.5f});
    pulse->StartAnimation();
    Frames(1, 0.05);
    pulse->StartAnimation();
    // The restart puts the scale back to 1 at once. Two frames then cover the full 0.1 s rise to
    // 2, which shows that the frame before the restart no longer counts.
    EXPECT_FLOAT_EQ(Scale(pulse), 1);
    Frames(2, 0.05);
    EXPECT_FLOAT_EQ(Scale(pulse), 2);
}

TEST_F(Animations, GroupsAndEnableDrivers) {
    std::vector<int> log;
    auto* go = GameObject::Create("group");
    go->SetActive(false);
    auto* a = go->AddComponent<Counting>();
    a->log = &log;
    a->id = 1;
    auto* b = go->AddComponent<Counting>();
    b->log = &log;
    b->id = 2;
    auto* group = go->AddComponent<GroupAnimation>();
    // The empty entry is skipped, and the others start and stop in list order.
    group->SetCollection({a, nullptr, b});
    auto* driver = go->AddComponent<EnableAnimation>();
    driver->SetAnimation(group);
    go->SetActive(true);
    go->SetActive(false);
    EXPECT_EQ(log, (std::vector<int>{1, 2, -1, -2}));
}
