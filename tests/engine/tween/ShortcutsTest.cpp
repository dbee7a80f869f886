/*
 * Checks the ready-made tweens for scene and UI components. Starting values are picked so that the
 * halfway point of each property is distinct and untouched components stay recognisable. Tweens
 * are also grouped by target, which is how TweenManager::Kill finds them.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Slider.h"
#include "support/EngineFixture.h"

using namespace Engine;
using namespace Engine::Tweening;

namespace {
class TweenShortcuts : public IsleTest::EngineTest {};
}  // namespace

// Each ready-made tween moves its own property halfway in half its time
// (linear), leaves the rest of the object alone, and is killed by its target.
TEST_F(TweenShortcuts, EachMovesItsPropertyAndAnswersToItsTarget) {
    auto* go = GameObject::Create("widget", true);
    // The tweens on anchored position need a RectTransform, so the object has to be created with
    // the true argument for this cast to succeed.
    auto* rect = dynamic_cast<RectTransform*>(go->transform());
    auto* group = go->AddComponent<UI::CanvasGroup>();
    auto* image = go->AddComponent<UI::Image>();
    auto* slider = go->AddComponent<UI::Slider>();
    auto* mask = go->AddComponent<UI::RectMask2D>();
    auto* sprite = GameObject::Create("sprite")->AddComponent<SpriteRenderer>();
    // Three different colour channels reveal a fade that writes more than alpha.
    image->SetColor({0.2f, 0.4f, 0.6f, 1});
    image->SetFillAmount(0);
    rect->SetAnchoredPosition({10, 20});
    rect->SetLocalPosition({1, 2, 3});

    // The loop variable is a handle to the running tween, so setting the ease through it affects
    // the tween itself. It has to happen before the first frame, or the default OutQuad would bend
    // the halfway values.
    for (Tween t : {DOFade(*group, 0, 1), DOFade(*image, 0, 1), DOFade(*sprite, 0, 1), DOFillAmount(*image, 1, 1),
                    DOValue(*slider, 1, 1), DOPadding(*mask, {0, 0, 100, 0}, 1), DOAnchorPosX(*rect, 30, 1),
                    DOAnchorPosY(*rect, 40, 1), DOScale(*rect, 3.0f, 1), DOLocalMoveY(*rect, 4, 1)})
        t.SetEase(Ease::Linear);
    Frames(2, 0.25);
    EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
    EXPECT_EQ(image->color(), (Color{0.2f, 0.4f, 0.6f, 0.5f}));
    EXPECT_FLOAT_EQ(sprite->color().a, 0.5f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    EXPECT_EQ(mask->padding(), (UI::RectPadding{0, 0, 50, 0}));
    // The x and y tweens share one property, so each must write its own axis and keep the other:
    // 10 to 30 gives 20, and 20 to 40 gives 30.
    EXPECT_EQ(rect->anchoredPosition(), (Vector2{20, 30}));
    EXPECT_EQ(rect->localScale(), (Vector3{2, 2, 2}));
    // Only y moves, from 2 towards 4; x and z keep their starting values.
    EXPECT_EQ(rect->localPosition(), (Vector3{1, 3, 3}));

    EXPECT_EQ(TweenManager::Kill(image), 2);   // fade and fill
    EXPECT_EQ(TweenManager::Kill(rect), 4);    // anchored x and y, scale, local move
    EXPECT_EQ(TweenManager::Kill(group), 1);
    // Ten tweens were started and seven killed. Kill matches the exact component, so the slider
    // and mask on the same object keep theirs.
    EXPECT_EQ(TweenManager::ActiveCount(), 3u);  // sprite, slider, mask
}

TEST_F(TweenShortcuts, WholeMovesAndScales) {
    auto* go = GameObject::Create("widget", true);
    auto* rect = dynamic_cast<RectTransform*>(go->transform());
    DOAnchorPos(*rect, {100, -100}, 0.5);
    DOScale(*rect, Vector3{2, 3, 1}, 0.5);
    DOLocalMove(*rect, {5, 5, 5}, 0.5);
    // The delay lets the whole move finish first. Without it both tweens would write x in the same
    // frames. It ends at 0.75 seconds, the third frame, with x at 9 and the other axes still at 5.
    DOLocalMoveX(*rect, 9, 0.25).SetDelay(0.5);
    Frames(3, 0.25);
    EXPECT_EQ(rect->anchoredPosition(), (Vector2{100, -100}));
    EXPECT_EQ(rect->localScale(), (Vector3{2, 3, 1}));
    EXPECT_EQ(rect->localPosition(), (Vector3{9, 5, 5}));
}
