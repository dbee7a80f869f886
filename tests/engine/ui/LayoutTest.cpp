/*
 * Checks where layout groups put their children and how a size fitter changes the group itself.
 * Some tests force a rebuild and read the results at once, while the nested case relies on an
 * ordinary frame. Children are anchored at the group's top-left corner, so x grows to the right
 * and y is negative downwards, and each position refers to the child's pivot. Sizes have to be
 * settled before positions are worked out, and inner groups before outer ones.
 */
#include <gtest/gtest.h>

#include "engine/scene/Screen.h"
#include "engine/ui/LayoutGroup.h"
#include "support/EngineFixture.h"
#include "UiTestScene.h"

using namespace Engine;
using namespace Engine::UI;
using IsleTest::MakeCanvas;
using IsleTest::MakeRect;
using IsleTest::RectOf;

namespace {

class Layouts : public IsleTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = MakeCanvas();
    }
    GameObject* canvas = nullptr;
};

}  // namespace

TEST_F(Layouts, AVerticalGroupStacksActiveChildrenFromTheTop) {
    auto* list = MakeRect("list", canvas, {0, 0}, {300, 1000});
    auto* group = list->AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom, as the expected positions and the preferred size
    // below show.
    group->SetPadding({10, 10, 20, 5});
    group->SetSpacing(8);
    // The odd starting position must be overwritten by the group.
    auto* a = MakeRect("a", list, {77, 77}, {100, 50});
    auto* hidden = MakeRect("hidden", list, {0, 0}, {100, 500});
    hidden->SetActive(false);
    // With the pivot on its top edge, the y of this child is its top, without the half height that
    // is added for a centred pivot.
    auto* b = MakeRect("b", list, {0, 0}, {100, 30}, {0.5f, 0.5f}, {0.5f, 1});
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(list));
    // Anchored at the top-left corner, each placed by its own pivot.
    EXPECT_EQ(RectOf(a)->anchorMin(), (Vector2{0, 1}));
    EXPECT_EQ(RectOf(a)->anchoredPosition(), (Vector2{10 + 50, -(20 + 25)}));
    EXPECT_EQ(RectOf(b)->anchoredPosition(), (Vector2{10 + 50, -(20 + 50 + 8)}));
    // The hidden child adds neither its height of 500 nor a second spacing.
    EXPECT_EQ(group->preferredSize(), (Vector2{10 + 10 + 100, 20 + 5 + 50 + 8 + 30}));
}

// The fitted width is 40 + 5 + 60 = 105, which leaves no spare room, so the first child's centre
// is at 20. Aligning with the old width of 10 would start the row at -47.5 and put that centre at
// -27.5.
TEST_F(Layouts, AFitterSizesTheGroupAndAlignmentUsesTheNewSize) {
    auto* row = MakeRect("row", canvas, {0, 0}, {10, 10}, {0, 1}, {0, 1});
    auto* group = row->AddComponent<HorizontalLayoutGroup>();
    group->SetSpacing(5);
    group->SetChildAlignment(TextAnchor::MiddleCenter);
    auto* fitter = row->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    auto* a = MakeRect("a", row, {0, 0}, {40, 20});
    auto* b = MakeRect("b", row, {0, 0}, {60, 10});
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(row));
    EXPECT_FLOAT_EQ(RectOf(row)->rect().width, 105);
    EXPECT_FLOAT_EQ(RectOf(row)->rect().height, 10);  // unconstrained
    // The row stays 10 high and its middle is at -5. The 20-high child is centred there too,
    // although it sticks out on both sides.
    EXPECT_EQ(RectOf(a)->anchoredPosition(), (Vector2{20, -5}));
    EXPECT_EQ(RectOf(b)->anchoredPosition(), (Vector2{45 + 30, -5}));
}

// The inner group starts with height 0 and grows to 70 + 30 = 100. The next child's centre is then
// at -(100 + 5). If the outer group were placed first, it would use the height 0 and give -5.
TEST_F(Layouts, NestedGroupsSettleInnerFirstEveryFrame) {
    auto* outer = MakeRect("outer", canvas, {0, 0}, {400, 400});
    outer->AddComponent<VerticalLayoutGroup>();
    auto* inner = MakeRect("inner", outer, {0, 0}, {100, 0});
    inner->AddComponent<VerticalLayoutGroup>();
    inner->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    MakeRect("x", inner, {0, 0}, {100, 70});
    MakeRect("y", inner, {0, 0}, {100, 30});
    auto* after = MakeRect("after", outer, {0, 0}, {100, 10});
    Frames(1);
    EXPECT_FLOAT_EQ(RectOf(inner)->rect().height, 100);
    EXPECT_FLOAT_EQ(RectOf(after)->anchoredPosition().y, -105);
}
