/*
 * Plays touches and wheel steps into a camera that can be dragged and zoomed, and reads back its
 * position and orthographic size. Input calls only set the state; the controls read it on the next
 * frame, so each gesture step is followed by Frames. Both controls ignore gestures that begin on
 * the UI, and one finger drags while two fingers zoom.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "framework/ui/camera/CameraDrag.h"
#include "framework/ui/camera/CameraSize.h"
#include "support/EngineFixture.h"

using namespace Engine;
using Pelm::UI::CameraDrag;
using Pelm::UI::CameraSize;

namespace {

// A 1000 x 500 screen under a camera of size 5: 50 pixels a world unit. A
// button covers the screen's lower-left 100 x 100 pixels.
class CameraControls : public IsleTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetResolution(1000, 500);
        auto* go = GameObject::Create("camera");
        // Stays inactive until both controls have their camera, borders and limits, so they wake
        // fully set up.
        go->SetActive(false);
        camera = go->AddComponent<Camera>();
        camera->SetMain(true);
        drag = go->AddComponent<CameraDrag>();
        drag->SetCameraTransform(go->transform());
        drag->SetOffsetX({-10, 10});
        drag->SetOffsetY({-4, 4});
        size = go->AddComponent<CameraSize>();
        size->SetCamera(camera);
        size->SetMinMaxSize({3, 12});
        go->SetActive(true);

        GameObject::Create("events")->AddComponent<UI::EventSystem>();
        auto* canvas = GameObject::Create("canvas", true);
        canvas->AddComponent<UI::Canvas>();
        auto* button = GameObject::Create("button", canvas->transform(), true);
        auto* r = dynamic_cast<RectTransform*>(button->transform());
        // Anchors and pivot all sit in the lower-left corner, so the size below is the button's
        // area in pixels, from 0 to 100 both ways.
        r->SetAnchorMin({0, 0});
        r->SetAnchorMax({0, 0});
        r->SetPivot({0, 0});
        r->SetSizeDelta({100, 100});
        button->AddComponent<UI::Image>();
        // Gives the canvas and the event system one frame before the first touch has to be tested
        // against the button.
        Frames(1);
    }
    void TearDown() override {
        EngineTest::TearDown();
    }
    Vector3 Position() const { return camera->transform()->position(); }

    Camera* camera = nullptr;
    CameraDrag* drag = nullptr;
    CameraSize* size = nullptr;
};

}  // namespace

TEST_F(CameraControls, ADragKeepsTheGrabbedPointUnderTheFingerUntilABorder) {
    Input::BeginTouch(0, {500, 250});
    // The frame after the touch fixes the grabbed point. Moving the finger before it would shift
    // the point that the drag holds on to.
    Frames(1);
    EXPECT_TRUE(drag->IsDrag());
    Input::MoveTouch(0, {400, 300});  // 2 units left, 1 up: the camera goes 2 right, 1 down
    Frames(1);
    EXPECT_EQ(Position(), (Vector3{2, -1, 0}));
    Input::MoveTouch(0, {300, 300});
    Frames(1);
    EXPECT_EQ(Position(), (Vector3{4, -1, 0}));
    Input::MoveTouch(0, {0, 500});  // far past the border: x stops at 10, y at -4
    Frames(1);
    // The finger is now 500 pixels left of its start, 10 units and just the x limit, and 250
    // pixels above it, 5 units, which the y limit cuts to 4.
    EXPECT_EQ(Position(), (Vector3{10, -4, 0}));
    Input::EndTouch(0);
    Frames(1);
    EXPECT_FALSE(drag->IsDrag());
}

// Where the touch begins decides. The finger leaves the button for open screen, and still no drag
// starts.
TEST_F(CameraControls, ADragThatStartsOnTheUiDoesNotMoveTheCamera) {
    Input::BeginTouch(0, {50, 50});
    Frames(1);
    Input::MoveTouch(0, {300, 300});
    Frames(2);
    EXPECT_FALSE(drag->IsDrag());
    EXPECT_EQ(Position(), (Vector3{0, 0, 0}));
}

TEST_F(CameraControls, ASecondFingerEndsTheDragAndLiftingItDoesNotResume) {
    Input::BeginTouch(0, {500, 250});
    Frames(1);
    Input::BeginTouch(1, {700, 250});
    Frames(1);
    EXPECT_FALSE(drag->IsDrag());
    Input::EndTouch(1);
    // Finger 0 is alone on the screen again but does not take up the drag; it would have to be
    // lifted and put down anew. Otherwise the move below would shift the camera by 2 units.
    Frames(2);
    Input::MoveTouch(0, {400, 250});
    Frames(1);
    EXPECT_FALSE(drag->IsDrag());
    EXPECT_EQ(Position(), (Vector3{0, 0, 0}));
}

TEST_F(CameraControls, TheWheelStepsTheSizeByTwoAndAHalfWithinItsLimits) {
    Input::Scroll({0, 1});
    Frames(1);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 2.5f + 0.5f);  // 5 - 2.5, kept at the minimum 3
    Input::Scroll({0, -1});
    Frames(1);
    // Counts from the limited size: 3 + 2.5, and not from the 2.5 that the first step would have
    // reached.
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 5.5f);
    // 8 and 10.5 come first, then 13 is cut to 12, and the remaining steps change nothing.
    for (int i = 0; i < 5; ++i) {
        Input::Scroll({0, -1});
        Frames(1);
    }
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 12);
}

TEST_F(CameraControls, SpreadingTwoFingersZoomsIn) {
    Input::BeginTouch(0, {400, 250});
    Input::BeginTouch(1, {600, 250});
    Frames(1);
    Input::MoveTouch(0, {385, 250});
    Input::MoveTouch(1, {615, 250});  // 30 pixels further apart
    Frames(1);
    // The gap grows from 200 to 230 pixels, and 30 pixels change the size by 0.1.
    EXPECT_NEAR(camera->orthographicSize(), 4.9f, 1e-5);
    size->SetSpeedSize(2);
    Input::MoveTouch(0, {400, 250});
    Input::MoveTouch(1, {600, 250});
    Frames(1);
    // The same 30 pixels closing again at speed 2 change it by 0.2: 4.9 + 0.2 = 5.1.
    EXPECT_NEAR(camera->orthographicSize(), 5.1f, 1e-5);
    EXPECT_EQ(Position(), (Vector3{0, 0, 0}));  // two fingers never drag
}

// One finger on the button is enough to block the zoom, even though the other one does all the
// moving on open screen.
TEST_F(CameraControls, APinchOverTheUiDoesNotZoom) {
    Input::BeginTouch(0, {50, 50});
    Input::BeginTouch(1, {600, 250});
    Frames(1);
    Input::MoveTouch(1, {700, 250});
    Frames(1);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 5);
}

// Resize adds its amount to the current size and then limits it, so each call starts from the
// limited result: 5 to 3, 3 to 12, then 12 - 1.5 = 10.5.
TEST_F(CameraControls, ResizeKeepsWithinTheLimits) {
    size->Resize(-100);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 3);
    size->Resize(100);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 12);
    size->Resize(-1.5f);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 10.5f);
}
