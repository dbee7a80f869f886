/*
 * Checks the conversion between screen pixels and world positions for an orthographic camera, and
 * the choice of the main camera. Both depend on shared state: the screen resolution, and the set
 * of cameras that are active at the time.
 */
#include <gtest/gtest.h>

#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Screen.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace {

class Cameras : public IsleTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
    }
    void TearDown() override {
        EngineTest::TearDown();
    }
};

}  // namespace

TEST_F(Cameras, ScreenPointsMapToTheWorldAroundTheCamera) {
    Screen::SetResolution(1000, 500);
    auto* camera = GameObject::Create("camera")->AddComponent<Camera>();
    camera->transform()->SetPosition({10, 20, -10});
    camera->SetOrthographicSize(5);  // 10 units high, 20 wide: 50 pixels a unit
    EXPECT_FLOAT_EQ(Camera::aspect(), 2);
    // The middle of the screen is the camera's own position, and a z of 0 stays in its plane.
    EXPECT_EQ(camera->ScreenToWorldPoint({500, 250, 0}), (Vector3{10, 20, -10}));
    // The z is the distance from the camera: -10 + 10 = 0. The corner is 500 pixels left and 250
    // down, so 10 and 5 units.
    EXPECT_EQ(camera->ScreenToWorldPoint({0, 0, 10}), (Vector3{0, 15, 0}));
    EXPECT_EQ(camera->ScreenToWorldPoint({1000, 500, 0}), (Vector3{20, 25, -10}));
    EXPECT_EQ(camera->WorldToScreenPoint({12, 21, 0}), (Vector3{600, 300, 10}));
    // Not a number is ignored, and the size stays 5.
    camera->SetOrthographicSize(std::nanf(""));
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 5);
}

TEST_F(Cameras, TheMainCameraIsTheMarkedOneElseTheFirstEnabled) {
    EXPECT_EQ(Camera::main(), nullptr);
    auto* first = GameObject::Create("first")->AddComponent<Camera>();
    auto* second = GameObject::Create("second")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), first);
    second->SetMain(true);
    EXPECT_EQ(Camera::main(), second);
    // An inactive camera is passed over even when marked.
    second->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), first);
    Object::Destroy(first->gameObject());
    Frames(1);
    EXPECT_EQ(Camera::main(), nullptr);
}
