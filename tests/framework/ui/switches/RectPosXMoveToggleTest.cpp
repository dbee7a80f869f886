/*
 * Tests a panel that slides between two x positions as a switch changes. The toggle and its switch
 * sit on a parent object and move a child panel, to 100 when on and -100 when off. Calling Set on
 * the toggle places the panel at once, while a change of the switch slides it over 0.1 s. Frames
 * of 0.025 s split a slide into four steps.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "framework/ui/switches/animations/RectPosXMoveToggle.h"
#include "support/EngineFixture.h"

using namespace Engine;
using namespace Pelm::Switches;

namespace {

class SlidingToggle : public IsleTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* go = GameObject::Create("slider", true);
        go->SetActive(false);
        target = dynamic_cast<RectTransform*>(GameObject::Create("panel", go->transform(), true)->transform());
        flag = go->AddComponent<Common::Switch>();
        // Set before the object is activated, so the panel starts at the off position.
        flag->SetState(false);
        toggle = go->AddComponent<Animations::RectPosXMoveToggle>();
        toggle->SetState(flag);
        toggle->SetTarget(target);
        toggle->SetInPosition(100);
        toggle->SetOffPosition(-100);
        go->SetActive(true);
    }
    float X() const { return target->localPosition().x; }

    RectTransform* target = nullptr;
    Common::Switch* flag = nullptr;
    Animations::RectPosXMoveToggle* toggle = nullptr;
};

}  // namespace

TEST_F(SlidingToggle, StartsInPlaceWithoutASlide) {
    Frames(1, 0.025);
    EXPECT_FLOAT_EQ(X(), -100);
    toggle->Set(true);
    EXPECT_FLOAT_EQ(X(), 100);
}

TEST_F(SlidingToggle, SlidesOverATenthOfASecondWithAnEaseOut) {
    Frames(1, 0.025);
    flag->SetState(true);
    Frames(2, 0.025);  // halfway in time, three quarters of the way with out-quad
    // Out-quad at half time gives 1 - (1 - 0.5)^2 = 0.75, so x is -100 + 150 = 50.
    EXPECT_NEAR(X(), -100 + 200 * 0.75, 1e-3);
    Frames(2, 0.025);
    EXPECT_FLOAT_EQ(X(), 100);
}

TEST_F(SlidingToggle, ASecondChangeReplacesTheFirstFromWhereItStands) {
    Frames(1, 0.025);
    flag->SetState(true);
    Frames(2, 0.025);
    const float midway = X();
    flag->SetState(false);
    Frames(2, 0.025);
    // The new slide starts from 50 and covers three quarters of the 150 back to -100, which gives
    // -62.5.
    EXPECT_NEAR(X(), midway + (-100 - midway) * 0.75, 1e-3);
    Frames(2, 0.025);
    EXPECT_FLOAT_EQ(X(), -100);  // the first slide never comes back
}
