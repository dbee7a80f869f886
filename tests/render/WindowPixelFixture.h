// The live game scene drawn off-screen by the real backend, for the window
// pixel tests: the windows are opened as the window tests open them and a
// frame is read back pixel by pixel. Places come from the UI layout (the
// objects' screen rectangles), colours from the pictures the objects show, so
// nothing here knows a screen coordinate or a colour of its own.
#pragma once

#include <SDL.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/ui/windows/Window.h"
#include "game/ui/windows/factory/FactoryWindowFixture.h"
#include "render/BackendFixture.h"

namespace IsleTest {

class WindowPixels : public WithBackend<FactoryWindowTest> {
protected:
    // Half the phone's size the screens are laid out for: the same layout, a quarter of the pixels.
    static constexpr int kWidth = 540, kHeight = 960;

    void SetUp() override;
    void TearDown() override;

    // One frame of the scene, then its picture.
    void Draw();

    // The pixel at a screen point (y counted up from the bottom, as the engine does).
    SDL_Color At(Engine::Vector2 point) const;
    // The point at fractions of the object's screen rectangle ({0, 0} its lower left corner).
    static Engine::Vector2 PointIn(Engine::GameObject* object, float u, float v);
    // The mean of the most common colour in the object's rectangle: what it is drawn in, whatever
    // lies on it in small parts (a label, an edge).
    SDL_Color Body(Engine::GameObject* object) const;
    // Pixels in the object's rectangle standing out from `ground` (the sum of the channels'
    // differences over `contrast`).
    int InkIn(Engine::GameObject* object, SDL_Color ground, int contrast = 150) const;

    // The picture's own pixel at fractions of its size ({0, 0} its lower left corner), tinted.
    static SDL_Color PictureAt(const std::string& sprite, float u, float v, Engine::Color tint = {});

    // The object's image is drawn in its picture (the middle of a sliced one) over its rectangle.
    void ExpectBody(Engine::GameObject* object, const std::string& what) const;
    // The image's picture is drawn over the image's rectangle: where the picture is opaque and even,
    // the screen shows the picture's colour.
    void ExpectPicture(Engine::UI::Image* image, const std::string& what) const;
    // The label's text stands out from what it is written on.
    void ExpectText(Engine::GameObject* label, const std::string& what) const;
    // A filled bar shows its fill picture up to its fill amount and what lies under it beyond.
    void ExpectFill(Engine::UI::Image* fill, const std::string& what) const;

    // The requirement rows a timed-upgrade page shows: each with its product's picture and name.
    template <class Page>
    void ExpectRequirements(Page* page) {
        int shown = 0;
        for (auto* item : page->Items()) {
            Engine::GameObject* row = item->gameObject();
            if (!row->activeInHierarchy()) continue;
            SCOPED_TRACE("requirement " + std::to_string(++shown));
            ExpectBody(row, "the requirement");
            Engine::GameObject* icon = FindUnder(row, "Missing/Icon");
            ExpectPicture(icon ? icon->GetComponent<Engine::UI::Image>() : nullptr, "the product's picture");
            ExpectText(FindUnder(row, "Missing/Name"), "the product's name");
        }
        EXPECT_GE(shown, 1);
    }

    // The part at the path under the root (or the window's object), which must be there.
    static Engine::GameObject* Under(Engine::GameObject* root, const std::string& path);
    static Engine::GameObject* Under(Pelm::UI::Windows::Window* window, const std::string& path);
    // Its image, when the part is there.
    static Engine::UI::Image* ImageUnder(Engine::GameObject* root, const std::string& path);
    static Engine::UI::Image* ImageUnder(Pelm::UI::Windows::Window* window, const std::string& path);

    // The window's panel: drawn in its picture inside its rectangle; the screen beside it is not.
    void ExpectWindowShown(Pelm::UI::Windows::Window* shown, const std::string& what);
    static Engine::GameObject* PanelOf(Pelm::UI::Windows::Window* w);
    // A tap on the part at the path under the game canvas (the open buttons).
    void PressOnCanvas(const std::string& path);

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* target_ = nullptr;
    std::unique_ptr<Engine::Render::Renderer> renderer_;
};

}  // namespace IsleTest
