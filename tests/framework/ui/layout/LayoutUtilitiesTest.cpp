/*
 * Tests small helpers that place, turn, centre or label UI elements. Each one is attached to an
 * object, given the rects or text it works on, and judged by the anchors, positions, angles or
 * text it leaves behind. Where a helper acts on enable and needs wiring first, its object stays
 * inactive until the wiring is done. Some results are there at once and others a frame or more
 * later, so the Frames calls are part of what is being checked.
 */
#include <gtest/gtest.h>

#include "engine/app/BuildInfo.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Screen.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "framework/localization/LocalizationFixture.h"
#include "framework/ui/layout/LoadingAnimation.h"
#include "framework/ui/layout/ResetContentPosition.h"
#include "framework/ui/layout/ResetXContentPosition.h"
#include "framework/ui/layout/SafeAreaResolution.h"
#include "framework/ui/layout/ScrollContentPosition.h"
#include "framework/ui/layout/VersionApplication.h"
#include "support/EngineFixture.h"

using namespace Engine;
using namespace Pelm::UI;

namespace {

class LayoutUtilities : public IsleTest::EngineTest {
protected:
    void TearDown() override {
        EngineTest::TearDown();
    }
    // The true argument asks for an object whose transform is a RectTransform; without it the cast
    // would give null and SetSizeDelta would fail. With no parent given, the rect becomes a root
    // object.
    static RectTransform* MakeRect(const char* name, float width, Transform* parent = nullptr) {
        auto* go = parent ? GameObject::Create(name, parent, true) : GameObject::Create(name, true);
        auto* r = dynamic_cast<RectTransform*>(go->transform());
        r->SetSizeDelta({width, 100});
        return r;
    }
};

}  // namespace

TEST_F(LayoutUtilities, TheSafeAreaRaisesTheSmallerSideInsetToTheOther) {
    Screen::SetResolution(1000, 500);
    const struct {
        Rect area;
        Vector2 min, max;
    } cases[] = {
        {{50, 0, 950, 500}, {0.05f, 0}, {0.95f, 1}},   // left 0.05, right 0: right raised
        {{0, 25, 900, 450}, {0, 0.05f}, {0.9f, 0.95f}}, // right larger: kept
        {{0, 0, 1000, 500}, {0, 0}, {1, 1}},
    };
    // Insets are fractions of the 1000 by 500 screen. In the first case the left is 50 / 1000 =
    // 0.05 and the right edge is 50 + 950 = 1000, leaving 0, so the right is raised and the anchor
    // becomes 1 - 0.05 = 0.95. In the second the right inset is 0.1 and the left stays 0, so the
    // raising works one way.
    for (const auto& c : cases) {
        // The safe area has to be set before the component is added, since the anchors are read
        // straight afterwards with no frame in between.
        Screen::SetSafeArea(c.area);
        auto* rect = MakeRect("safe", 10);
        rect->gameObject()->AddComponent<SafeAreaResolution>();
        EXPECT_NEAR(rect->anchorMin().x, c.min.x, 1e-6);
        EXPECT_NEAR(rect->anchorMin().y, c.min.y, 1e-6);
        EXPECT_NEAR(rect->anchorMax().x, c.max.x, 1e-6);
        EXPECT_NEAR(rect->anchorMax().y, c.max.y, 1e-6);
    }
}

TEST_F(LayoutUtilities, TheLoadingIconTurnsThirtyDegreesPerTickDroppingTheRemainder) {
    auto* go = GameObject::Create("loading");
    go->SetActive(false);
    auto* icon = GameObject::Create("icon", go->transform());
    // A starting angle of 45 makes the reset on enable visible: the icon must be back at 0 before
    // any tick.
    icon->transform()->SetLocalEulerAngles({0, 0, 45});
    auto* spin = go->AddComponent<LoadingAnimation>();
    spin->SetAnimationPanel(icon->transform());
    spin->SetTickTime(0.1f);
    go->SetActive(true);
    EXPECT_EQ(icon->transform()->localEulerAngles(), (Vector3{0, 0, 0}));
    Frames(1, 0.06);  // Update runs from the first frame
    Frames(1, 0.06);  // 0.12: a tick, the 0.02 over is dropped
    // One tick turns the icon by -30 degrees, which reads back as 330; the second tick below makes
    // it 300.
    EXPECT_FLOAT_EQ(icon->transform()->localEulerAngles().z, 330);
    Frames(1, 0.06);
    // 0.06 s since the last tick is short of the 0.1 s tick time, so the count stays at 1 until
    // the next frame brings it to 0.12.
    EXPECT_EQ(spin->TickCount(), 1);
    Frames(1, 0.06);
    EXPECT_EQ(spin->TickCount(), 2);
    EXPECT_FLOAT_EQ(icon->transform()->localEulerAngles().z, 300);
}

TEST_F(LayoutUtilities, HidingAListScrollsItBackToTheTop) {
    auto* go = GameObject::Create("list", true);
    auto* content = MakeRect("content", 10, go->transform());
    content->SetAnchoredPosition({5, 300});
    go->AddComponent<ResetContentPosition>()->SetContent(content);
    // The reset happens on disable and touches y alone: 300 goes to 0 while x keeps its 5.
    go->SetActive(false);
    EXPECT_EQ(content->anchoredPosition(), (Vector2{5, 0}));
}

TEST_F(LayoutUtilities, AFrameAfterItIsShownAWideContentIsCentred) {
    auto* go = GameObject::Create("list", true);
    go->SetActive(false);
    auto* view = MakeRect("view", 300, go->transform());
    auto* content = MakeRect("content", 500, view);
    auto* reset = go->AddComponent<ResetXContentPosition>();
    reset->SetScrollRect(view);
    reset->SetContent(content);
    go->SetActive(true);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0);  // not before the next frame
    Frames(1);
    // Half of the overhang: (500 - 300) / 2 = 100.
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, 100);
    content->SetSizeDelta({200, 100});
    go->SetActive(false);
    go->SetActive(true);
    Frames(1);
    // At 200 wide the content fits in the 300 wide view, so there is no overhang to halve and x
    // returns to 0. The object was hidden and shown again because the centring is started by
    // enabling.
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0);
}

TEST_F(LayoutUtilities, AWideScrollContentIsCentredWhileTheViewLetsItGo) {
    auto* go = GameObject::Create("scroll", true);
    go->SetActive(false);
    auto* viewport = MakeRect("viewport", 300, go->transform());
    auto* content = MakeRect("content", 500, viewport);
    auto* scroll = go->AddComponent<UI::ScrollRect>();
    scroll->SetContent(content);
    scroll->SetViewport(viewport);
    scroll->SetMovementType(UI::ScrollRect::MovementType::Clamped);
    auto* position = go->AddComponent<ScrollContentPosition>();
    position->SetScrollRect(scroll);
    position->SetViewport(viewport);
    position->SetContent(content);
    go->SetActive(true);
    // Two frames in, the content has been moved by (500 - 300) / 2 = 100 and the scroll view is
    // still Unrestricted; a clamped view would be free to pull the content back to its bounds. The
    // Clamped type set above returns one frame later.
    Frames(2);
    EXPECT_FLOAT_EQ(content->offsetMin().x, 100);
    EXPECT_EQ(scroll->movementType(), UI::ScrollRect::MovementType::Unrestricted);
    Frames(1);
    EXPECT_EQ(scroll->movementType(), UI::ScrollRect::MovementType::Clamped);
}

namespace {
class VersionLabel : public IsleTest::LocalizationTest {};
}  // namespace

TEST_F(VersionLabel, ShowsTheApplicationsVersionInItsText) {
    // The language text and the settings are prepared before the localization is created, and all
    // of it before the label is enabled, so that the key "version" can be resolved by then.
    UseOwnAssets();
    WriteLanguage("English", R"({"Values":[{"Key":"version","Value":"v{0}"}]})");
    CreateSettings()->Init({});
    CreateLocalization();
    auto* go = GameObject::Create("version", true);
    go->SetActive(false);
    auto* text = go->AddComponent<UI::Text>();
    auto* label = go->AddComponent<Pelm::Localizations::FormattedLocalizedTmp>();
    label->SetKeyLocalization("version");
    go->AddComponent<VersionApplication>()->SetVersion(label);
    go->SetActive(true);
    // Comparing with BuildInfo instead of a literal keeps the test valid when the version changes;
    // "v{0}" supplies the leading v.
    EXPECT_EQ(text->text(), "v" + Engine::BuildInfo::Version());
}
