/*
 * Checks how far a scroll view lets its content move and when it reports a change. The content is
 * 1000 high in a view of 300, so its position runs from 0 at the top to 700 at the bottom, while
 * the normalised position runs the other way, from 1 to 0. Setters and scrolling move the content
 * directly; limits and the change event are settled by running a frame. The fixture collects the
 * reported vertical values in a list.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Screen.h"
#include "engine/ui/ScrollRect.h"
#include "support/EngineFixture.h"
#include "UiTestScene.h"

using namespace Engine;
using namespace Engine::UI;
using IsleTest::MakeCanvas;
using IsleTest::MakeRect;
using IsleTest::RectOf;

namespace {

// A 300-high viewport over a 1000-high content anchored at its top.
class ScrollViews : public IsleTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* canvas = MakeCanvas();
        view = MakeRect("view", canvas, {0, 0}, {200, 300});
        content = MakeRect("content", view, {0, 0}, {200, 1000}, {0.5f, 1}, {0.5f, 1});
        scroll = view->AddComponent<ScrollRect>();
        scroll->SetContent(RectOf(content));
        scroll->SetHorizontal(false);
        scroll->SetMovementType(ScrollRect::MovementType::Clamped);
        // Only the vertical part is kept, since horizontal scrolling is switched off.
        connection = scroll->onValueChanged().Subscribe([this](Vector2 p) { seen.push_back(p.y); });
        // Lets the view settle, so that events counted in a test come from that test's own moves.
        Frames(1);
    }

    GameObject* view = nullptr;
    GameObject* content = nullptr;
    ScrollRect* scroll = nullptr;
    std::vector<float> seen;
    // Declared last and therefore destroyed first, before the list that its callback writes to.
    ScopedConnection connection;
};

}  // namespace

TEST_F(ScrollViews, NormalisedPositionRunsFromTheBottomToTheTop) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);  // the top of the content shows
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(RectOf(content)->anchoredPosition().y, 700);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(RectOf(content)->anchoredPosition().y, 350);
    // Two moves within one frame lead to one event, and it carries the last value, 0.5.
    EXPECT_TRUE(seen.empty());  // raised late in the frame
    Frames(1);
    EXPECT_EQ(seen, (std::vector<float>{0.5f}));
    Frames(1);
    EXPECT_EQ(seen.size(), 1u);  // nothing moved
}

// A scroll of 900 is cut back to 700 before the event is raised, so the list holds a single 0, the
// bottom, and no value beyond it. The next scroll would lead to 700 - 1000 = -300 and is held at
// 0.
TEST_F(ScrollViews, ClampedContentSettlesWithinBoundsOnTheAllowedAxes) {
    scroll->Scroll({40, 900});
    Frames(1);
    EXPECT_FLOAT_EQ(RectOf(content)->anchoredPosition().y, 700);
    EXPECT_FLOAT_EQ(RectOf(content)->anchoredPosition().x, 0);  // horizontal is off
    EXPECT_EQ(seen, (std::vector<float>{0}));
    scroll->Scroll({0, -1000});
    Frames(1);
    EXPECT_FLOAT_EQ(RectOf(content)->anchoredPosition().y, 0);
}

// Changing the movement type is enough to bring the content back from 900 to 700 in the next
// frame, with no further scroll. Both moves are reported, which makes two events.
TEST_F(ScrollViews, UnrestrictedContentGoesWhereItIsPut) {
    scroll->SetMovementType(ScrollRect::MovementType::Unrestricted);
    scroll->Scroll({0, 900});
    Frames(1);
    EXPECT_FLOAT_EQ(RectOf(content)->anchoredPosition().y, 900);
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    Frames(1);
    EXPECT_FLOAT_EQ(RectOf(content)->anchoredPosition().y, 700);
    EXPECT_EQ(seen.size(), 2u);
}

// With 100 units of content in a view of 300 there is nothing to scroll, so the content returns to
// its place at the top.
TEST_F(ScrollViews, ContentSmallerThanTheViewStaysInside) {
    RectOf(content)->SetSizeDelta({200, 100});
    RectOf(content)->SetAnchoredPosition({0, 50});
    Frames(1);
    EXPECT_FLOAT_EQ(RectOf(content)->anchoredPosition().y, 0);
}
