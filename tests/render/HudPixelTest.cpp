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
#include "support/EngineFixture.h"

namespace {

using Engine::GameObject;

constexpr int kW = 540, kH = 960;

class HudPixels : public IsleTest::EngineTest {
protected:
    static void SetUpTestSuite() {
        std::string error;
        ASSERT_TRUE(Engine::Render::Backend::Start(true, &error)) << error;
    }
    static void TearDownTestSuite() { Engine::Render::Backend::Stop(); }

    void SetUp() override {
        Engine::Screen::ResetForTests();
        Engine::Screen::SetResolution(kW, kH);
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(surface_, nullptr);
        target_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(target_, nullptr);
        renderer_ = std::make_unique<Engine::Render::Renderer>(target_);
    }
    void TearDown() override {
        renderer_.reset();
        SDL_DestroyRenderer(target_);
        SDL_FreeSurface(surface_);
        Engine::Application::ResetForTests();
        Engine::Screen::ResetForTests();
    }

    void Draw() {
        Frames(1);
        renderer_->Draw();
    }
    // Screen points have y up; the surface's rows run down.
    SDL_Color At(Engine::Vector2 p) const {
        const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
        const auto* row = static_cast<const Uint8*>(surface_->pixels) + (kH - 1 - y) * surface_->pitch;
        const Uint8* px = row + x * 4;
        return {px[0], px[1], px[2], px[3]};
    }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* target_ = nullptr;
    std::unique_ptr<Engine::Render::Renderer> renderer_;
};

std::string Describe(SDL_Color c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

bool Near(SDL_Color a, SDL_Color b, int tolerance = 12) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// The bar back's dark grey.
bool BarBack(SDL_Color c) { return c.r < 90 && c.g < 90 && c.b < 100 && std::abs(c.r - c.g) < 16; }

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
    for (const Case& c : {Case{"Gold", false}, Case{"Gems", false}, Case{"Masters", true}, Case{"Influence", true}}) {
        const std::string name = c.name;
        SCOPED_TRACE(name);
        GameObject* bar = nullptr;
        for (Engine::Transform* child : hud.bars->transform()->children())
            if (child->gameObject()->name() == name) bar = child->gameObject();
        ASSERT_NE(bar, nullptr);
        const Engine::Rect r =
            Engine::UI::RectTransformUtility::GetScreenRect(*Game::Scenes::Kit::RectOf(bar));
        ASSERT_GT(r.width, 200);  // half of the 500 units at this screen's scale
        ASSERT_GT(r.y, kH * 0.8f);  // at the top of the screen
        // The back fills the rectangle (a point of its right half, clear of the icon) ...
        const SDL_Color back = At({r.x + r.width * 0.75f, r.y + r.height * 0.5f});
        EXPECT_TRUE(BarBack(back)) << Describe(back);
        // ... the icon sits at its left end ...
        const SDL_Color icon = At({r.x + r.width * 0.092f, r.y + r.height * 0.5f});
        EXPECT_FALSE(BarBack(icon)) << Describe(icon);
        EXPECT_FALSE(Near(icon, sea)) << Describe(icon);
        // ... and under the lower row the sea shows.
        if (c.lowerRow) {
            const SDL_Color below = At({r.x + r.width * 0.5f, r.y - 6});
            EXPECT_TRUE(Near(below, sea)) << Describe(below);
        }
    }
    // Between the two columns, on both rows.
    for (float fromTop : {35.0f, 80.0f}) {
        const SDL_Color gap = At({kW * 0.5f, kH - fromTop});
        EXPECT_TRUE(Near(gap, sea)) << Describe(gap) << " at " << fromTop;
    }
}

}  // namespace
