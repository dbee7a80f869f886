// The HUD as the game scene lays it out, drawn by the backend at the phone's 540 x 960: each currency
// bar's back fills its rectangle with the currency's icon at its left end, and the sea shows between
// the bars. No model is bound, so the values are left empty.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Screen.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/scenes/HudScene.h"
#include "game/scenes/SceneKit.h"
#include "render/BackendFixture.h"

namespace {

using IsleTest::Describe;
using IsleTest::Near;

using Engine::GameObject;

class HudPixels : public IsleTest::PhoneScreenTest {
protected:
};

// The bar back's dark grey.
bool BarBack(SDL_Color c) {
    return c.r < 90 && c.g < 90 && c.b < 100 && std::abs(c.r - c.g) < 16;
}

TEST_F(HudPixels, TheBarsAreDrawnAtTheirRectanglesWithTheirIcons) {
    GameObject* view = GameObject::Create("IslandCamera");
    view->transform()->SetPosition({0, 0, -10});
    auto* camera = view->AddComponent<Engine::Camera>();
    camera->SetMain(true);
    camera->SetOrthographicSize(5);
    GameObject* canvas = GameObject::Create("GameCanvas", true);
    Game::Scenes::Kit::ScreenCanvas(canvas, 0);
    Game::Scenes::StartLists start;
    const Game::Scenes::HudScene hud = Game::Scenes::BuildHud(canvas, {}, start);
    Draw();

    const SDL_Color sea{28, 92, 128, 255};
    struct Case {
        const char* name;
        bool lowerRow;
    };
    for (const Case& c :
         {Case{"Gold", false}, Case{"Gems", false}, Case{"Masters", true}, Case{"Influence", true}}) {
        const std::string name = c.name;
        SCOPED_TRACE(name);
        GameObject* bar = nullptr;
        for (Engine::Transform* child : hud.bars->transform()->children())
            if (child->gameObject()->name() == name) bar = child->gameObject();
        ASSERT_NE(bar, nullptr);
        const Engine::Rect r =
            Engine::UI::RectTransformUtility::GetScreenRect(*Game::Scenes::Kit::RectOf(bar));
        ASSERT_GT(r.width, 200);    // half of the 500 units at this screen's scale
        ASSERT_GT(r.y, kH * 0.8f);  // at the top of the screen
        // The back fills the rectangle (a point of its right half, clear of the icon) ...
        const SDL_Color back = At({r.x + r.width * 0.75f, r.y + r.height * 0.5f});
        EXPECT_TRUE(BarBack(back)) << Describe(back);
        // ... the icon sits at its left end ...
        const SDL_Color icon = At({r.x + r.width * 0.092f, r.y + r.height * 0.5f});
        EXPECT_FALSE(BarBack(icon)) << Describe(icon);
        EXPECT_FALSE(Near(icon, sea, 12)) << Describe(icon);
        // ... and under the lower row the sea shows.
        if (c.lowerRow) {
            const SDL_Color below = At({r.x + r.width * 0.5f, r.y - 6});
            EXPECT_TRUE(Near(below, sea, 12)) << Describe(below);
        }
    }
    // Between the two columns, on both rows.
    for (float fromTop : {35.0f, 80.0f}) {
        const SDL_Color gap = At({kW * 0.5f, kH - fromTop});
        EXPECT_TRUE(Near(gap, sea, 12)) << Describe(gap) << " at " << fromTop;
    }
}

}  // namespace
