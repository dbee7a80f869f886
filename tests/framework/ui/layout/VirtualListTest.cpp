/*
 * Tests a vertical list that draws just the rows close to its viewport, by switching the main
 * object of a row on and off. Scrolling by 20 units or more, or a change in a row, leads to a
 * redraw, and several row changes in one frame share a single one. The fixture leaves the content
 * inactive so that a test can add rows first and then activate it, which starts the list. Redraws
 * are deferred, so results are read after a frame has run.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "framework/EventRecorder.h"
#include "framework/ui/layout/LayoutItem.h"
#include "framework/ui/layout/VerticalLayoutGroupDisplay.h"
#include "support/EngineFixture.h"

using namespace Engine;
using namespace Pelm::UI;

namespace {

// A row that counts its drawing hooks.
struct CountingRow : LayoutItem {
    // Both counters also take in the enabling and disabling of the row's own object, not just the
    // list's show and hide.
    int shown = 0, hidden = 0;
    void OnEnable() override { ++shown; }
    void OnDisable() override { ++hidden; }
};

// A 400-high viewport over a content that scrolls freely.
class VirtualList : public IsleTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* viewObject = GameObject::Create("viewport", true);
        viewport = dynamic_cast<RectTransform*>(viewObject->transform());
        viewport->SetSizeDelta({300, 400});
        scroll = viewObject->AddComponent<UI::ScrollRect>();
        scroll->SetMovementType(UI::ScrollRect::MovementType::Unrestricted);
        contentObject = GameObject::Create("content", viewport, true);
        // The content stays inactive while the list is wired; a test activates it once its rows
        // are in place.
        contentObject->SetActive(false);
        content = dynamic_cast<RectTransform*>(contentObject->transform());
        scroll->SetContent(content);
        list = contentObject->AddComponent<VerticalLayoutGroupDisplay>();
        list->SetScrollRect(scroll);
        list->SetViewport(viewport);
    }

    // A row of height h whose anchored y is y, its content hidden to begin with.
    CountingRow* Row(float y, float h) {
        auto* go = GameObject::Create("row", content, true);
        auto* rect = dynamic_cast<RectTransform*>(go->transform());
        rect->SetSizeDelta({300, h});
        rect->SetAnchoredPosition({0, y});
        auto* main = GameObject::Create("main", rect, true);
        main->SetActive(false);
        auto* row = go->AddComponent<CountingRow>();
        row->SetMain(main);
        return row;
    }
    static bool Drawn(const LayoutItem* row) { return row->Main()->activeSelf(); }
    void ScrollTo(float y) {
        content->SetAnchoredPosition({0, y});
        Frames(1);
    }

    RectTransform* viewport = nullptr;
    UI::ScrollRect* scroll = nullptr;
    GameObject* contentObject = nullptr;
    RectTransform* content = nullptr;
    VerticalLayoutGroupDisplay* list = nullptr;
};

}  // namespace

TEST_F(VirtualList, RedrawsOnceAtCreationAndDrawsTheRowsNearTheBand) {
    CountingRow* near = Row(-500, 100);
    CountingRow* far = Row(-1000, 100);
    list->SetItems({near, far});
    contentObject->SetActive(true);
    EXPECT_FLOAT_EQ(list->PreviousStep(), 0);  // -30 was 30 away from 0
    // Activation schedules the first redraw but does not perform it, so the near row is still
    // hidden until a frame has passed.
    EXPECT_FALSE(Drawn(near));
    Frames(1);
    EXPECT_TRUE(Drawn(near));  // 0 + 400 >= 500 - 100
    // The far row fails the same test: 0 + 400 is less than 1000 - 100 = 900.
    EXPECT_FALSE(Drawn(far));
    EXPECT_EQ(near->shown, 2);  // its object's enable, then the show
}

TEST_F(VirtualList, RedrawsOnlyAfterTwentyUnitsOfScroll) {
    CountingRow* row = Row(-500, 100);
    list->SetItems({row});
    contentObject->SetActive(true);
    Frames(1);
    // Hiding the content behind the list's back serves as a marker: if a redraw ran, it would
    // switch the row on again.
    row->Main()->SetActive(false);  // out of step with the list on purpose
    ScrollTo(19);
    // The extra frame gives a deferred redraw time to run, so a row that is still hidden proves
    // none was scheduled at 19.
    Frames(1);
    EXPECT_FALSE(Drawn(row));
    EXPECT_FLOAT_EQ(list->PreviousStep(), 0);
    ScrollTo(20);
    EXPECT_TRUE(Drawn(row));
    EXPECT_FLOAT_EQ(list->PreviousStep(), 20);
}

TEST_F(VirtualList, ARowScrolledPastTheBandIsHidden) {
    CountingRow* row = Row(-500, 100);
    list->SetItems({row});
    contentObject->SetActive(true);
    Frames(1);
    ScrollTo(600);
    EXPECT_TRUE(Drawn(row));  // 100 + 500 >= 600
    ScrollTo(621);
    // The row's reach is 100 + 500 = 600, which still covers a scroll of 600 but not 621. The last
    // step is 21 units, enough to pass the redraw threshold of 20.
    EXPECT_FALSE(Drawn(row));
    EXPECT_EQ(row->hidden, 1);
}

TEST_F(VirtualList, RowChangesInOneFrameMakeOneRedraw) {
    contentObject->SetActive(true);
    Frames(1);
    CountingRow* a = Row(-100, 100);
    CountingRow* b = Row(-200, 100);
    list->Add(a);
    list->Add(b);
    // Counted after the two Add calls, so the difference measures the row changes alone. The first
    // change schedules a redraw routine and the second finds it pending.
    const std::size_t before = RoutineScheduler::Count();
    a->SetActive(true);
    b->SetActive(true);
    EXPECT_EQ(RoutineScheduler::Count(), before + 1);
    Frames(1);
    EXPECT_TRUE(Drawn(a));
    EXPECT_TRUE(Drawn(b));
}

TEST_F(VirtualList, ADestroyedRowIsForgotten) {
    contentObject->SetActive(true);
    CountingRow* a = Row(-100, 100);
    CountingRow* b = Row(-200, 100);
    list->Add(a);
    list->Add(b);
    Object::Destroy(a->gameObject());
    // The destruction needs a frame to take effect, and with it the list drops the row from its
    // items.
    Frames(1);
    ASSERT_EQ(list->Items().size(), 1u);
    EXPECT_EQ(list->Items()[0].get(), b);
}

TEST_F(VirtualList, RowsRenderOnlyWhileTheirObjectIsActive) {
    contentObject->SetActive(true);
    CountingRow* row = Row(-100, 100);
    CallCounter changed(row->Changed());
    row->SetRender(true);
    EXPECT_TRUE(Drawn(row));
    EXPECT_EQ(changed.count, 1);
    row->SetRender(true);  // already drawn
    EXPECT_EQ(changed.count, 1);
    row->gameObject()->SetActive(false);
    // With the row's object inactive the request is ignored: the content stays switched on and no
    // change is raised.
    row->SetRender(false);
    EXPECT_TRUE(Drawn(row));
    EXPECT_EQ(changed.count, 1);
}

TEST_F(VirtualList, MovingARowAsksForOneChangeAtTheEndOfTheFrame) {
    contentObject->SetActive(true);
    CountingRow* a = Row(-100, 100);
    // A second row is needed so that sibling index 1 exists for the first to move to.
    Row(-200, 100);
    CallCounter changed(a->Changed());
    a->SetSiblingIndex(1);
    // The move itself is immediate, but its notice waits for the end of the frame, where this
    // request is merged with it into one Changed. The last frame confirms that nothing is left
    // over to raise again.
    a->Rerender();
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 1);
    EXPECT_EQ(changed.count, 0);
    Frames(1);
    EXPECT_EQ(changed.count, 1);
    Frames(1);
    EXPECT_EQ(changed.count, 1);
}
