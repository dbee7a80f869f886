// The game's desktop window: it opens resizable at a phone's portrait
// proportion that fits the desktop, feeds the window's mouse, fingers, wheel
// and keys to Engine::Input, keeps the Screen's size and DPI in step with it,
// turns a close into a quit, and draws each frame through a Renderer.
#pragma once

#include <limits>
#include <map>
#include <memory>
#include <string>

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/render/Renderer.h"

namespace Engine::Render {

class Window {
public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // False, with the reason, when there is no display. `width` x `height`
    // shrinks, keeping its proportion, to fit the desktop.
    bool Open(const std::string& title, int width, int height, std::string& error);
    bool isOpen() const { return window_ != nullptr; }

    // Hands what happened since the last call to the engine (seen from the next frame).
    void PumpEvents();
    // Feeds one window event to the engine; PumpEvents calls it for each.
    void Handle(const SDL_Event& event);
    // Draws the engine's state and shows it.
    void DrawAndPresent();
    // Draws the engine's state and writes it as PNG; false when it could not be written.
    bool SaveScreenshot(const std::string& path);

    Renderer* renderer() const { return renderer_.get(); }
    SDL_Window* sdlWindow() const { return window_; }

private:
    void SyncScreen();
    Vector2 ToScreen(float windowX, float windowY) const;
    int FingerIndex(SDL_FingerID id, bool add);

    // The key of the left mouse button among the fingers; SDL numbers real fingers otherwise.
    static constexpr SDL_FingerID kMouseFinger = std::numeric_limits<SDL_FingerID>::min();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    std::map<SDL_FingerID, int> fingers_;
    int windowWidth_ = 1, windowHeight_ = 1;  // in the desktop's points
};

// The engine's key for a window key (None for keys the game does not use).
KeyCode KeyFromSdl(SDL_Keycode key);

// Writes the target's pixels as PNG.
bool SavePng(SDL_Renderer* target, const std::string& path);

}  // namespace Engine::Render
