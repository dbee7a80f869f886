/*
 * Injects key, mouse, wheel and touch events and checks what Input reports in the frames that
 * follow. An injected event stays pending until a frame runs, so the tests alternate between
 * injecting, calling Frames(1) and reading the state. Down, up, scroll and the touch phases Began,
 * Moved, Ended and Canceled describe a single frame, while a held key or button lasts until its
 * release. Input is reached through static calls, so its state is shared, and the last test checks
 * that an engine reset empties it.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace {

// Both overrides pass straight on to EngineTest. They replace the base versions, so without these
// calls its setup and teardown wouldn't run.
class Inputs : public IsleTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
    }
    void TearDown() override {
        EngineTest::TearDown();
    }
};

}  // namespace

TEST_F(Inputs, AKeyIsDownInOneFrameHeldUntilReleasedAndUpInTheReleaseFrame) {
    Input::PressKey(KeyCode::Escape);
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));  // shows from the next frame
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Frames(1);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Input::PressKey(KeyCode::Escape);  // already held: no second press
    Frames(1);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    // The release also shows from the next frame: there GetKeyUp is true and GetKey already false,
    // and one frame later both are false.
    Input::ReleaseKey(KeyCode::Escape);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    Frames(1);
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Minus));
}

TEST_F(Inputs, ATapIsDownInOneFrameAndUpInTheNext) {
    // A tap queues press and release together. The release is held back by a frame, since
    // otherwise a key could go down and up without any frame seeing it down.
    Input::TapKey(KeyCode::Plus);
    Input::TapKey(KeyCode::None);  // ignored
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Plus));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Plus));
    Frames(1);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Plus));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Plus));
    // Pressed again at once: a new press in the frame after the release.
    Input::TapKey(KeyCode::Plus);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Plus));
}

TEST_F(Inputs, MouseButtonsPointerAndWheel) {
    Input::MovePointer({100, 200});
    Input::PressMouseButton(1);
    // Scrolls made before the same frame add up, here 1 + 0.5 = 1.5, and are gone again in the
    // next frame.
    Input::Scroll({0, 1});
    Input::Scroll({0, 0.5f});
    Frames(1);
    EXPECT_EQ(Input::mousePosition(), (Vector3{100, 200, 0}));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 1.5f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0);
    Frames(1);
    EXPECT_FLOAT_EQ(Input::mouseScrollDelta().y, 0);  // one frame only
    EXPECT_TRUE(Input::GetMouseButton(1));
    Input::ReleaseMouseButton(1);
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    EXPECT_FALSE(Input::GetMouseButton(7));
}

TEST_F(Inputs, ATouchBeginsStandsMovesAndEnds) {
    // The finger's id is 3 but its index is 0: GetTouch takes a position in the current list,
    // while the injecting calls take the id.
    Input::BeginTouch(3, {10, 10});
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.fingerId, 3);
    EXPECT_EQ(t.phase, TouchPhase::Began);
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    // The delta is measured from the position in the last frame: 14 - 10 = 4 and 7 - 10 = -3.
    // Without another move it returns to zero.
    Input::MoveTouch(3, {14, 7});
    Frames(1);
    t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Moved);
    EXPECT_EQ(t.deltaPosition, (Vector2{4, -3}));
    EXPECT_EQ(t.position, (Vector2{14, 7}));
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{0, 0}));
    Input::EndTouch(3);
    Frames(1);
    // A finished touch stays listed for one frame so that its end can be seen, and then leaves the
    // list.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);  // out of range: a default touch
}

TEST_F(Inputs, MovesBeforeAFrameAddUpAndATouchThatBeganAndEndedShowsBoth) {
    Input::BeginTouch(0, {0, 0});
    Frames(1);
    // The two moves lead from (0,0) over (5,0) to (5,5). The frame reports the whole way, (5,5),
    // and not just the last step, (0,5).
    Input::MoveTouch(0, {5, 0});
    Input::MoveTouch(0, {5, 5});
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{5, 5}));

    // Begin and end arrive before the same frame, yet each phase gets a frame of its own. Finger 0
    // is still down, hence the count of 2 and index 1 for this one.
    Input::BeginTouch(1, {50, 50});
    Input::EndTouch(1);
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    Frames(1);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
    Input::CancelTouch(0);
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(Inputs, TheFirstFingerDrivesTheMouse) {
    Input::BeginTouch(0, {30, 40});
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), (Vector3{30, 40, 0}));
    Input::BeginTouch(1, {300, 400});  // a second finger moves no pointer
    Input::MoveTouch(0, {35, 40});
    Frames(1);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), (Vector3{35, 40, 0}));
    // Lifting the second finger must not release the simulated button, which follows finger 0.
    Input::EndTouch(1);
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButton(0));
    Input::EndTouch(0);
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));

    // With the simulation off, a touch is still listed but no longer presses button 0. Finger 0
    // was shown as ended in the frame before, so only finger 2 is counted.
    Input::SetSimulateMouseWithTouches(false);
    Input::BeginTouch(2, {1, 1});
    Frames(1);
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(Inputs, NothingInjectedOutlivesAnEngineReset) {
    Input::PressKey(KeyCode::Escape);
    Input::BeginTouch(0, {1, 1});
    // The reset comes before any frame has run, so the key and the touch are still pending; they
    // have to be dropped and not delivered afterwards.
    Application::ResetForTests();
    Frames(1);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButton(0));
}
