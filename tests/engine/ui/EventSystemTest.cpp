/*
 * Asks the event system what lies under a pointer or finger, and varies the things that can take
 * an image out of the answer. The fixture builds one event system, one canvas and one centred
 * button image; its helper moves the pointer and asks straight away. Hits therefore have to
 * reflect the scene as it stands at the moment of the question. The remaining tests cover the
 * order of overlapping hits and the life of the selected object.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/scene/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "support/EngineFixture.h"
#include "UiTestScene.h"

using namespace Engine;
using namespace Engine::UI;
using IsleTest::MakeCanvas;
using IsleTest::MakeRect;
using IsleTest::RectOf;

namespace {

class PointerOverUi : public IsleTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        events = GameObject::Create("events")->AddComponent<EventSystem>();
        canvas = MakeCanvas();
        // A 200 x 200 button in the middle of the 1920 x 1080 screen: pixels 860..1060 x 440..640.
        button = MakeRect("button", canvas, {0, 0}, {200, 200});
        button->AddComponent<Image>();
    }
    void TearDown() override {
        EngineTest::TearDown();
    }
    // No frame runs between the move and the question, so the answer must not rest on a result
    // kept from an earlier frame.
    bool OverAt(Vector2 p) {
        Input::MovePointer(p);
        return events->IsPointerOverGameObject();
    }

    // Plain pointers that the fixture never deletes; SetUp fills them anew for each test.
    EventSystem* events = nullptr;
    GameObject* canvas = nullptr;
    GameObject* button = nullptr;
};

}  // namespace

TEST_F(PointerOverUi, APointerOverAnImageIsOverTheUi) {
    EXPECT_EQ(EventSystem::current(), events);
    EXPECT_TRUE(OverAt({900, 500}));
    EXPECT_FALSE(OverAt({100, 100}));
    EXPECT_FALSE(OverAt({1060, 500}));  // the right edge is outside
}

// Each switch is put back before the next is tried, so every miss has a single cause. Only the
// alpha stays at 0, and the check right after it shows that this alone does not cause a miss.
TEST_F(PointerOverUi, WhatDoesNotCatchThePointer) {
    auto* image = button->GetComponent<Image>();
    image->SetRaycastTarget(false);
    EXPECT_FALSE(OverAt({900, 500}));
    image->SetRaycastTarget(true);
    image->SetEnabled(false);
    EXPECT_FALSE(OverAt({900, 500}));
    image->SetEnabled(true);
    auto* group = canvas->AddComponent<CanvasGroup>();
    group->SetBlocksRaycasts(false);
    EXPECT_FALSE(OverAt({900, 500}));
    group->SetBlocksRaycasts(true);
    group->SetAlpha(0);  // invisible still catches
    EXPECT_TRUE(OverAt({900, 500}));
    button->SetActive(false);
    EXPECT_FALSE(OverAt({900, 500}));
    button->SetActive(true);
    canvas->GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_FALSE(OverAt({900, 500}));
}

TEST_F(PointerOverUi, AMaskCutsThePointerAwayOutsideItsPaddedRectangle) {
    // The button becomes content inside a 100-wide mask from 860 to 960.
    auto* mask = MakeRect("mask", canvas, {-50, 0}, {100, 200});
    mask->AddComponent<RectMask2D>();
    button->transform()->SetParent(mask->transform(), false);
    // The mask's centre is at x = 910, so an offset of 50 puts the button's centre back at 960.
    // The button spans 860 to 1060 as before and only the mask can explain a miss at 1000.
    RectOf(button)->SetAnchoredPosition({50, 0});
    EXPECT_TRUE(OverAt({900, 500}));
    EXPECT_FALSE(OverAt({1000, 500}));
    // The first padding value moves the left edge inwards, from 860 to 910: 900 falls outside and
    // 930 stays inside.
    mask->GetComponent<RectMask2D>()->SetPadding({50, 0, 0, 0});
    EXPECT_FALSE(OverAt({900, 500}));
    EXPECT_TRUE(OverAt({930, 500}));
}

// Mouse simulation is switched off so that the first finger does not move the mouse pointer as
// well. A finger is looked up by its id, and an id that is not down counts as over nothing.
TEST_F(PointerOverUi, FingersAreTestedWhereTheyAre) {
    Input::SetSimulateMouseWithTouches(false);
    Input::BeginTouch(0, {100, 100});
    Input::BeginTouch(1, {900, 500});
    Frames(1);
    EXPECT_FALSE(events->IsPointerOverGameObject(0));
    EXPECT_TRUE(events->IsPointerOverGameObject(1));
    EXPECT_FALSE(events->IsPointerOverGameObject(2));  // not down
}

// All three images cover the point (1000, 500). The canvas with the higher sorting order comes
// first; within one canvas the later sibling comes before the earlier one.
TEST_F(PointerOverUi, RaycastsListTheTopmostFirst) {
    auto* over = MakeRect("over", canvas, {50, 0}, {200, 200});
    over->AddComponent<Image>();
    auto* top = MakeCanvas("popup");
    top->GetComponent<Canvas>()->SetSortingOrder(5);
    auto* popup = MakeRect("popupImage", top, {0, 0}, {400, 400});
    popup->AddComponent<Image>();
    auto hits = EventSystem::RaycastAll({1000, 500});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0], popup);
    EXPECT_EQ(hits[1], over);
    EXPECT_EQ(hits[2], button);
}

TEST_F(PointerOverUi, SelectedObjectAndTheCurrentSystem) {
    events->SetSelectedGameObject(button);
    EXPECT_EQ(events->currentSelectedGameObject(), button);
    // A frame is run after the destroy, and the selection must then read as null rather than point
    // at a dead object.
    Object::Destroy(button);
    Frames(1);
    EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
    events->SetEnabled(false);
    EXPECT_EQ(EventSystem::current(), nullptr);
}
