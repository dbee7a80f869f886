// Draws a frame from the engine's own state onto an SDL renderer: the world
// through the main camera (sprite renderers by sorting layer and order), then
// every active canvas by sort order in tree order (images, texts, tints,
// canvas-group alpha, rect-mask clipping), then what the ad stand-in shows.
// The target is a window's renderer or, for tests and benchmarks, a software
// renderer on a surface; its output size must be the Screen's.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

struct SDL_Renderer;

namespace Engine::Render {

class Renderer {
public:
    // SDL_ttf must be initialised (see Backend).
    explicit Renderer(SDL_Renderer* target);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void Draw();

    // Sprites, tiles and texts drawn by the last Draw.
    int drawnObjects() const;
    // Bytes of pixel data held for drawing: the pictures, their copies at the
    // sizes they are shown and the laid-out texts.
    std::size_t textureBytes() const;
    // Texts laid out so far (a text is laid out again only when it changes).
    long textLayouts() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// SDL's subsystems for drawing: video (a dummy driver when `offscreen`),
// images and fonts. False, with SDL's reason, when there is no display.
class Backend {
public:
    static bool Start(bool offscreen, std::string* error = nullptr);
    static void Stop();
};

}  // namespace Engine::Render
