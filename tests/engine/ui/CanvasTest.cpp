/*
 * Checks how a canvas turns screen pixels into its own units and how rectangles inside it map back
 * to pixels. The scale factor comes from the screen size and the scaler's settings, and the size
 * of the root rectangle is the screen divided by that factor. Screen rectangles have their origin
 * at the bottom left with y upwards, so offsets down from a top anchor are negative and must be
 * subtracted from the screen height.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "support/EngineFixture.h"
#include "UiTestScene.h"

using namespace Engine;
using namespace Engine::UI;
using IsleTest::MakeCanvas;
using IsleTest::MakeRect;
using IsleTest::RectOf;

namespace {

class Canvases : public IsleTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
    }
    void TearDown() override {
        EngineTest::TearDown();
    }
};

}  // namespace

// The factor is the width ratio to the power 1 - match, times the height ratio to the power match.
// For 2400 x 1080 the ratios are 1.25 and 1, so a match of 0.5 gives the square root of 1.25,
// about 1.118, where a plain average would give 1.125.
TEST_F(Canvases, ScalerBlendsWidthAndHeightOnALogScale) {
    auto* go = MakeCanvas();
    auto* scaler = go->AddComponent<CanvasScaler>();
    scaler->SetReferenceResolution({1920, 1080});
    struct Case {
        int w, h;
        float match, factor;
    };
    const Case cases[] = {
        {1920, 1080, 0.5f, 1},
        {1280, 720, 0, 2.0f / 3},
        {2400, 1080, 0, 1.25f},
        {2400, 1080, 1, 1},
        {2400, 1080, 0.5f, std::sqrt(1.25f)},
        {2400, 1080, 0.35f, std::pow(1.25f, 0.65f)},
    };
    // The factor is read without running a frame, so it must follow the screen and the scaler at
    // once.
    for (const Case& c : cases) {
        Screen::SetResolution(c.w, c.h);
        scaler->SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(go->GetComponent<Canvas>()->scaleFactor(), c.factor, 1e-5) << c.w << "x" << c.h << " " << c.match;
    }
    // In this mode the set factor counts alone; the 2400 x 1080 screen and the last match no
    // longer matter.
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
    scaler->SetScaleFactor(2);
    EXPECT_FLOAT_EQ(go->GetComponent<Canvas>()->scaleFactor(), 2);
}

TEST_F(Canvases, ARootCanvasCoversTheScreenInReferenceUnits) {
    Screen::SetResolution(2400, 1080);
    auto* go = MakeCanvas();
    go->AddComponent<CanvasScaler>()->SetMatchWidthOrHeight(1);  // factor 1 against 1920 x 1080
    Frames(1);
    EXPECT_EQ(RectOf(go)->rect().width, 2400);
    // With a match of 1 the factor is 720 / 1080, or 2/3. The canvas is then 1280 / (2/3) = 1920
    // units wide, yet its screen rectangle is still 1280 pixels.
    Screen::SetResolution(1280, 720);
    Frames(1);
    EXPECT_NEAR(RectOf(go)->rect().width, 1920, 1e-3);
    EXPECT_NEAR(RectOf(go)->rect().height, 1080, 1e-3);
    const Engine::Rect screen = RectTransformUtility::GetScreenRect(*RectOf(go));
    EXPECT_NEAR(screen.width, 1280, 1e-3);
    EXPECT_NEAR(screen.x, 0, 1e-3);
}

TEST_F(Canvases, ScreenRectsFollowAnchorsPivotsPositionsAndScales) {
    auto* canvas = MakeCanvas();  // 1920 x 1080, factor 1
    // A 200 x 100 panel whose top-left corner is 50 units from the canvas's top-left.
    auto* panel = MakeRect("panel", canvas, {50, -50}, {200, 100}, {0, 1}, {0, 1});
    // The top edge lies at 1080 - 50 = 1030, so the bottom edge, which is the y of the rectangle,
    // is 1030 - 100 = 930.
    EXPECT_EQ(RectTransformUtility::GetScreenRect(*RectOf(panel)), (Engine::Rect{50, 930, 200, 100}));
    // A child that stretches over the right half of the panel, scaled by 2 about its own pivot.
    auto* half = GameObject::Create("half", panel->transform(), true);
    auto* r = RectOf(half);
    r->SetAnchorMin({0.5f, 0});
    r->SetAnchorMax({1, 1});
    // A zero size delta makes the child exactly as large as its anchor span, here 100 x 100 from x
    // = 150.
    r->SetSizeDelta({0, 0});
    EXPECT_EQ(RectTransformUtility::GetScreenRect(*r), (Engine::Rect{150, 930, 100, 100}));
    // The pivot is the child's centre at (200, 980). Doubling about it moves the left edge to 100
    // and the bottom edge to 880.
    r->SetLocalScale({2, 2, 1});
    EXPECT_EQ(RectTransformUtility::GetScreenRect(*r), (Engine::Rect{100, 880, 200, 200}));
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*r, {110, 890}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*r, {99, 890}));
}

// The local position is an offset on top of the anchored position, not a replacement for it: x
// goes from 50 to 30 and y from 930 to 940.
TEST_F(Canvases, ALocalMoveAddsToTheAnchoredPosition) {
    auto* canvas = MakeCanvas();
    auto* panel = MakeRect("panel", canvas, {50, -50}, {200, 100}, {0, 1}, {0, 1});
    RectOf(panel)->SetLocalPosition({-20, 10, 0});
    EXPECT_EQ(RectTransformUtility::GetScreenRect(*RectOf(panel)), (Engine::Rect{30, 940, 200, 100}));
}
