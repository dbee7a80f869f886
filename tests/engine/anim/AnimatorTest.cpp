// The animator: a named state loops its swing from the target's rest position; stopping, playing
// another state or an unknown name leave the target where it belongs.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "support/EngineFixture.h"

namespace {

using Engine::Animator;
using Engine::GameObject;

// The animator sits on Arrow but moves the child Picture and changes its image, so the tests cover
// a target that is not the animator's own object.
class AnimatorTest : public IsleTest::EngineTest {
protected:
    void SetUp() override {
        object = GameObject::Create("Arrow", true);
        picture = GameObject::Create("Picture", object->transform(), true);
        rect = dynamic_cast<Engine::RectTransform*>(picture->transform());
        // A rest position away from the origin tells an offset from an absolute position: Down
        // must reach y = 20 - 30 = -10, not -30.
        rect->SetAnchoredPosition({10, 20});
        face = picture->AddComponent<Engine::UI::Image>();
        animator = object->AddComponent<Animator>();
        animator->SetTarget(rect);
        animator->SetFace(face);
        // One second out and back.
        animator->SetStates({{"Idle", {0, 0}, 0, ""}, {"Down", {0, -30}, 1.0, "UI/arrow_down"},
                             {"Right", {30, 0}, 1.0, "UI/arrow_right"}});
    }

    GameObject* object = nullptr;
    GameObject* picture = nullptr;
    Engine::RectTransform* rect = nullptr;
    Engine::UI::Image* face = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, AStateSwingsTheTargetOutAndBackFromWhereItRests) {
    EXPECT_TRUE(animator->CurrentState().empty());
    ASSERT_TRUE(animator->Play("Down"));
    EXPECT_EQ(animator->CurrentState(), "Down");
    EXPECT_TRUE(animator->IsPlaying());
    EXPECT_EQ(face->sprite(), "UI/arrow_down");
    Frames(30);  // half a period: the far end
    EXPECT_NEAR(rect->anchoredPosition().x, 10, 1e-3);
    EXPECT_NEAR(rect->anchoredPosition().y, 20 - 30, 0.5);
    Frames(30);  // a whole period: back at rest
    EXPECT_NEAR(rect->anchoredPosition().y, 20, 0.5);
    // 75 frames in, a quarter into the second period: a y below 15 shows that the swing loops and
    // does not end after one period.
    Frames(15);
    EXPECT_LT(rect->anchoredPosition().y, 20 - 5);
}

TEST_F(AnimatorTest, StoppingOrSwitchingStatesPutsTheTargetBackAtRest) {
    animator->Play("Down");
    Frames(20);
    animator->StopPlayback();
    EXPECT_FALSE(animator->IsPlaying());
    // Stopping leaves the state name in place; IsPlaying is what tells a stopped animator from a
    // running one.
    EXPECT_EQ(animator->CurrentState(), "Down");
    EXPECT_NEAR(rect->anchoredPosition().y, 20, 1e-4);
    Frames(10);
    EXPECT_NEAR(rect->anchoredPosition().y, 20, 1e-4) << "stopped: no swing";

    animator->Play("Down");
    Frames(20);
    animator->Play("Right");
    EXPECT_EQ(face->sprite(), "UI/arrow_right");
    // Read with no frame in between: Play itself undoes the unfinished Down swing, so Right starts
    // from rest and no y offset is left over.
    EXPECT_NEAR(rect->anchoredPosition().y, 20, 1e-4);
    Frames(30);
    EXPECT_NEAR(rect->anchoredPosition().x, 40, 0.5);
    EXPECT_NEAR(rect->anchoredPosition().y, 20, 1e-4);

    // A state without a period holds the target at rest and keeps the face.
    animator->Play("Idle");
    Frames(10);
    // Idle has period 0 and an empty sprite name: the target goes back to x = 10, and the face
    // keeps the last picture set.
    EXPECT_NEAR(rect->anchoredPosition().x, 10, 1e-4);
    EXPECT_EQ(face->sprite(), "UI/arrow_right");
}

TEST_F(AnimatorTest, AnUnknownStateIsAWarningAndChangesNothing) {
    animator->Play("Down");
    // Opened after the first Play, so the count covers the unknown name alone.
    Engine::LogCapture log;
    EXPECT_FALSE(animator->Play("Sideways"));
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 1u);
    EXPECT_EQ(animator->CurrentState(), "Down");
    EXPECT_TRUE(animator->IsPlaying());
}

// No target is set here, so the object's own transform moves: half of the one-second period takes
// y from 2 to 2 + 2 = 4, while z keeps its 3.
TEST_F(AnimatorTest, WithoutATargetItMovesItsOwnObject) {
    GameObject* plain = GameObject::Create("Plain");
    plain->transform()->SetLocalPosition({1, 2, 3});
    auto* own = plain->AddComponent<Animator>();
    own->SetStates({{"Up", {0, 2}, 1.0, ""}});
    own->Play("Up");
    Frames(30);
    EXPECT_NEAR(plain->transform()->localPosition().y, 4, 0.05);
    EXPECT_EQ(plain->transform()->localPosition().z, 3);
}

}  // namespace
