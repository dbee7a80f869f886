// The drawing backend started once for a suite of tests, on SDL's dummy and
// software drivers: no display needed.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Screen.h"
#include "support/EngineFixture.h"

namespace IsleTest {

inline std::string Describe(SDL_Color c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

// Each channel within `tolerance` of the other colour's.
inline bool Near(SDL_Color a, SDL_Color b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// A fixture's suite with the backend running: `Base` is the fixture it builds on.
template <class Base>
class WithBackend : public Base {
protected:
    static void SetUpTestSuite() {
        Base::SetUpTestSuite();
        std::string error;
        ASSERT_TRUE(Engine::Render::Backend::Start(true, &error)) << error;
    }
    static void TearDownTestSuite() {
        Engine::Render::Backend::Stop();
        Base::TearDownTestSuite();
    }
};

using BackendTest = WithBackend<EngineTest>;

// The backend drawing into a software surface the size of the phone's screen, read back pixel by pixel.
class PhoneScreenTest : public BackendTest {
protected:
    static constexpr int kW = 540, kH = 960;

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

}  // namespace IsleTest
