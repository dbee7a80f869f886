// The HUD's animated pieces on their own: the fading group switcher (reversed or not, at once or over a
// quarter second), the pulsing hint and the completion badge's sequence with its restart.
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/common/ICompletable.h"
#include "game/ui/hud/AppearanceTapProduct.h"
#include "game/ui/hud/CanvasGroupSwitcher.h"
#include "game/ui/hud/CompleteAnimation.h"
#include "support/EngineFixture.h"

namespace {

using Engine::GameObject;
using Game::UI::Hud::AppearanceTapProduct;
using Game::UI::Hud::CanvasGroupSwitcher;
using Game::UI::Hud::CompleteAnimation;

constexpr double kStep = 0.01;

class HudFades : public IsleTest::EngineTest {
protected:
    // Runs frames of 10 ms for about that many seconds.
    static void Run(double seconds) { Frames(static_cast<int>(seconds / kStep + 0.5), kStep); }
};

TEST_F(HudFades, TheSwitcherShowsOrHidesItsGroupByTheFlagTurnedByItsReverse) {
    struct Case {
        bool isReverse;
        bool isActive;
        bool shown;
    };
    for (const Case& c : {Case{false, true, true}, Case{false, false, false}, Case{true, true, false},
                          Case{true, false, true}}) {
        SCOPED_TRACE(::testing::Message() << "reverse " << c.isReverse << ", active " << c.isActive);
        GameObject* object = GameObject::Create("Group", true);
        auto* group = object->AddComponent<Engine::UI::CanvasGroup>();
        auto* switcher = GameObject::Create("Switcher")->AddComponent<CanvasGroupSwitcher>();
        switcher->SetCanvasGroup(group);
        switcher->SetIsReverse(c.isReverse);

        // At once.
        switcher->SetActive(c.isActive);
        EXPECT_EQ(object->activeSelf(), c.shown);
        EXPECT_EQ(group->alpha(), c.shown ? 1.0f : 0.0f);

        // Faded from the other end: the object is shown through the fade and hidden after it when hidden.
        switcher->SetActive(!c.isActive);
        switcher->Switch(c.isActive);
        EXPECT_TRUE(object->activeSelf());
        Run(0.12);
        EXPECT_GT(group->alpha(), 0.1f);
        EXPECT_LT(group->alpha(), 0.9f);
        EXPECT_TRUE(object->activeSelf());
        Run(0.2);
        EXPECT_EQ(group->alpha(), c.shown ? 1.0f : 0.0f);
        EXPECT_EQ(object->activeSelf(), c.shown);
    }
}

TEST_F(HudFades, ASwitchStopsTheFadeUnderWay) {
    GameObject* object = GameObject::Create("Group", true);
    auto* group = object->AddComponent<Engine::UI::CanvasGroup>();
    auto* switcher = object->AddComponent<CanvasGroupSwitcher>();
    switcher->SetCanvasGroup(group);
    switcher->SetActive(true);
    switcher->Switch(false);
    Run(0.1);
    // Back in before the fade out ended: its end must not hide the group.
    switcher->Switch(true);
    Run(0.4);
    EXPECT_TRUE(object->activeSelf());
    EXPECT_EQ(group->alpha(), 1.0f);
}

TEST_F(HudFades, TheHintPulsesWhileShownAndStopsWhenHidden) {
    GameObject* object = GameObject::Create("Hint", true);
    object->SetActive(false);
    auto* group = object->AddComponent<Engine::UI::CanvasGroup>();
    object->AddComponent<AppearanceTapProduct>()->SetCanvasGroup(group);
    object->SetActive(true);
    EXPECT_EQ(group->alpha(), 0.0f);
    // Up over a second, down over the next, and again (eased, so half way in time is past half way).
    struct Sample {
        double at;
        float low, high;
    };
    double now = 0;
    for (const Sample& s : {Sample{0.5, 0.3f, 0.9f}, Sample{1.02, 0.95f, 1.0f}, Sample{1.5, 0.3f, 0.9f},
                            Sample{2.02, 0.0f, 0.05f}, Sample{2.5, 0.3f, 0.9f}}) {
        Run(s.at - now);
        now = s.at;
        EXPECT_GE(group->alpha(), s.low) << s.at;
        EXPECT_LE(group->alpha(), s.high) << s.at;
    }
    object->SetActive(false);
    const float stopped = group->alpha();
    Run(0.3);
    EXPECT_EQ(group->alpha(), stopped);
}

class TestCompletable : public Pelm::Common::ICompletable {
public:
    Pelm::Event<>& Completed() override { return completed_; }
    void Complete() { completed_.Raise(); }

private:
    Pelm::EventSource<> completed_;
};

class Badge : public HudFades {
protected:
    void SetUp() override {
        // Built as the scene builds it: fields first, then the creation hooks.
        GameObject* object = GameObject::Create("Completion", true);
        object->SetActive(false);
        GameObject* badgeObject = GameObject::Create("Badge", object->transform(), true);
        badge = badgeObject->AddComponent<Engine::UI::Image>();
        animation = object->AddComponent<CompleteAnimation>();
        animation->SetTarget(badge);
        animation->SetCompletable(&completable);
        object->SetActive(true);
        Frames(1);
    }
    bool Shown() const { return badge->gameObject()->activeSelf(); }
    float Alpha() const { return badge->color().a; }
    float Scale() const { return badge->transform()->localScale().x; }

    TestCompletable completable;
    Engine::UI::Image* badge = nullptr;
    CompleteAnimation* animation = nullptr;
};

TEST_F(Badge, PopsUpHoldsASecondAndShrinksAwayIn1Point8Seconds) {
    EXPECT_FALSE(Shown());
    completable.Complete();
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_EQ(Scale(), 0.0f);
    struct Sample {
        double at;
        float alphaLow, alphaHigh, scaleLow, scaleHigh;
        bool shown;
    };
    double now = 0;
    for (const Sample& s : {
             Sample{0.12, 0.2f, 0.8f, 0.2f, 0.7f, true},     // fading in and swelling
             Sample{0.30, 1.0f, 1.0f, 0.9f, 1.1f, true},     // in, near its overshoot
             Sample{0.38, 1.0f, 1.0f, 1.0f, 1.1f, true},     // settling back
             Sample{0.90, 1.0f, 1.0f, 1.0f, 1.0f, true},     // holding
             Sample{1.38, 1.0f, 1.0f, 1.0f, 1.0f, true},     // still holding
             Sample{1.44, 1.0f, 1.0f, 1.0f, 1.1f, true},     // swelling again
             Sample{1.60, 0.1f, 0.9f, 0.3f, 1.0f, true},     // fading and shrinking
             Sample{1.90, 0.0f, 0.0f, 0.0f, 0.0f, false},    // gone
         }) {
        Run(s.at - now);
        now = s.at;
        EXPECT_EQ(Shown(), s.shown) << s.at;
        if (!s.shown) continue;
        EXPECT_GE(Alpha(), s.alphaLow - 1e-4f) << s.at;
        EXPECT_LE(Alpha(), s.alphaHigh + 1e-4f) << s.at;
        EXPECT_GE(Scale(), s.scaleLow - 1e-4f) << s.at;
        EXPECT_LE(Scale(), s.scaleHigh + 1e-4f) << s.at;
    }
}

TEST_F(Badge, ASecondCompletionWithinTheSequenceRestartsIt) {
    completable.Complete();
    Run(1.0);
    ASSERT_EQ(Scale(), 1.0f);
    completable.Complete();
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_EQ(Scale(), 0.0f);
    // The first run would have ended 0.8 s after the restart; the second holds on and ends 1.8 s after it.
    Run(0.9);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Scale(), 1.0f);
    Run(1.0);
    EXPECT_FALSE(Shown());
}

TEST_F(Badge, FollowsItsCompletableOnlyWhileEnabled) {
    animation->gameObject()->SetActive(false);
    completable.Complete();
    animation->gameObject()->SetActive(true);
    EXPECT_FALSE(Shown());
    completable.Complete();
    EXPECT_TRUE(Shown());
}

}  // namespace
