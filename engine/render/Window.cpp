/*
 * Connects an SDL window to the engine: Open creates the window and its renderer, PumpEvents turns
 * SDL's events into Input and Application calls, and DrawAndPresent shows a frame. SyncScreen
 * stores the window's size and sets the Screen's pixel size, which the pointer conversions rely
 * on, so it runs again when the size or display changes. The left mouse button and real fingers
 * share one table of touch indices. Open must have succeeded before events are pumped or frames
 * drawn, because the handles are used unchecked.
 */
#include "engine/render/Window.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/platform/Browser.h"
#include "engine/scene/Screen.h"

namespace Engine::Render {

// Letters and digits are mapped by offset, so SDLK_c becomes KeyCode::A + 2; this needs both
// enumerations to keep them consecutive. Keys without a mapping become None.
KeyCode KeyFromSdl(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_EQUALS:
            return KeyCode::Equals;
        case SDLK_PLUS:
            return KeyCode::Plus;
        case SDLK_MINUS:
            return KeyCode::Minus;
        case SDLK_KP_PLUS:
            return KeyCode::KeypadPlus;
        case SDLK_KP_MINUS:
            return KeyCode::KeypadMinus;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        default:
            return KeyCode::None;
    }
}

// Reads back what the target holds now, so it has to run after drawing and before presenting,
// which leaves the back buffer undefined. Surface and read use the same pixel format, so the rows
// can be written straight into the surface.
bool SavePng(SDL_Renderer* target, const std::string& path) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(target, &w, &h) != 0) return false;
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!shot) return false;
    bool ok = SDL_RenderReadPixels(target, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0 &&
              IMG_SavePNG(shot, path.c_str()) == 0;
    SDL_FreeSurface(shot);
    return ok;
}

// Takes things down in the reverse of the order they were made: the Renderer still refers to the
// SDL renderer, and that one to the window. The null checks cover a window that was never opened
// or failed to open.
Window::~Window() {
    Browser::SetOpener(nullptr);
    renderer_.reset();
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (window_) SDL_DestroyWindow(window_);
}

// On failure `error` holds SDL's reason and both SDL handles are null, so the destructor has
// nothing to destroy.
bool Window::Open(const std::string& title, int width, int height, std::string& error) {
    // Fingers reach the engine as touches; SDL's mouse copies of them would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_Rect usable{0, 0, width, height};
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        // Leave room for the window's frame.
        const double k = std::min({1.0, usable.w * 0.95 / width, usable.h * 0.9 / height});
        // One factor for both sides keeps the proportions, and the 1.0 in it prevents enlarging.
        // Asking for 1000 by 1800 where 1900 by 1000 is usable gives min(1, 1.805, 0.5) = 0.5, so
        // 500 by 900.
        width = std::max(1, static_cast<int>(width * k));
        height = std::max(1, static_cast<int>(height * k));
    }
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        error = SDL_GetError();
        return false;
    }
    sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // The software renderer is the fallback where no accelerated one can be made. It is requested
    // without vsync, so presenting may not wait for the display there.
    if (!sdlRenderer_) sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!sdlRenderer_) {
        error = SDL_GetError();
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        return false;
    }
    renderer_ = std::make_unique<Renderer>(sdlRenderer_);
    // Installed only once the window is complete. The function captures nothing, so it holds no
    // pointer to this window; the destructor still removes it.
    Browser::SetOpener([](const std::string& url) {
        if (SDL_OpenURL(url.c_str()) != 0) Debug::LogWarning(std::string("Browser: ") + SDL_GetError());
    });
    // Needs the SDL renderer, whose output size it reads.
    SyncScreen();
    return true;
}

// Keeps two sizes apart: the window's own units, in which mouse positions arrive, and the
// renderer's output in pixels, which becomes the Screen's resolution. On a high-density display a
// window 800 wide can have 1600 pixels.
void Window::SyncScreen() {
    SDL_GetWindowSize(window_, &windowWidth_, &windowHeight_);
    int w = windowWidth_, h = windowHeight_;
    SDL_GetRendererOutputSize(sdlRenderer_, &w, &h);
    Screen::SetResolution(w, h);
    // A desktop window has no notch: all of it is safe.
    Screen::ClearSafeArea();
    float ddpi = 0;
    const int display = SDL_GetWindowDisplayIndex(window_);
    // Scales the display's value by pixels per window unit: 96 with 1600 pixels on 800 units gives
    // 192. If the display or its density is unknown, the Screen's dpi is left alone.
    if (display >= 0 && SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && ddpi > 0)
        Screen::SetDpi(ddpi * static_cast<float>(w) / static_cast<float>(std::max(1, windowWidth_)));
}

// From window units to screen pixels. With a window of 800 by 600 and a screen of 1600 by 1200,
// (100, 50) becomes (200, 1100). The lower bound of 1 avoids dividing by zero.
Vector2 Window::ToScreen(float x, float y) const {
    const float kx = static_cast<float>(Screen::width()) / static_cast<float>(std::max(1, windowWidth_));
    const float ky = static_cast<float>(Screen::height()) / static_cast<float>(std::max(1, windowHeight_));
    // The window counts y down from the top; the screen up from the bottom.
    return {x * kx, static_cast<float>(Screen::height()) - y * ky};
}

// Gives the touch index held by an SDL finger. An unknown finger gets a new index when `add` is
// set, and -1 otherwise.
int Window::FingerIndex(SDL_FingerID id, bool add) {
    if (auto it = fingers_.find(id); it != fingers_.end()) return it->second;
    if (!add) return -1;
    // The lowest index no finger on the screen holds, as a phone numbers them.
    int free = 0;
    // With 0 and 2 held, the next finger gets 1. The lambda copies `free`, but it is built anew
    // for each test and so sees the raised value.
    while (std::any_of(fingers_.begin(), fingers_.end(), [free](const auto& f) { return f.second == free; }))
        ++free;
    fingers_[id] = free;
    return free;
}

void Window::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
}

void Window::Handle(const SDL_Event& e) {
    // Numbers the buttons as Input expects them; others give -1 and are ignored.
    auto button = [](Uint8 b) {
        return b == SDL_BUTTON_LEFT ? 0 : b == SDL_BUTTON_RIGHT ? 1 : b == SDL_BUTTON_MIDDLE ? 2 : -1;
    };
    switch (e.type) {
        case SDL_QUIT:
            Application::Quit();
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) Application::Quit();
            // Out of sight the game pauses as a phone's app in the background does (the music holds).
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_HIDDEN)
                Application::Pause(true);
            if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN)
                Application::Pause(false);
            // Moving to another display can change the density even when the window's size stays
            // the same.
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED)
                SyncScreen();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            Application::Pause(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            Application::Pause(false);
            break;
        case SDL_MOUSEMOTION:
            // Skips mouse events SDL made from touches, in addition to the hint set in Open; the
            // finger events already report them.
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            // While the left button is held, motion drags its touch; otherwise it only moves the
            // pointer.
            if (const int id = FingerIndex(kMouseFinger, false); id >= 0)
                Input::MoveTouch(id, ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            else
                Input::MovePointer(ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            const int b = button(e.button.button);
            if (b < 0) break;
            const Vector2 at = ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            // The game reads taps on the map as touches, and a desktop has no touch screen: the left
            // button is a finger (which, as the first finger, also drives mouse button 0).
            if (b == 0) {
                if (e.type == SDL_MOUSEBUTTONDOWN) {
                    // A second press without a release between them starts no second touch. The
                    // index is not 0 if a real finger already holds that.
                    if (FingerIndex(kMouseFinger, false) < 0) Input::BeginTouch(FingerIndex(kMouseFinger, true), at);
                } else if (const int id = FingerIndex(kMouseFinger, false); id >= 0) {
                    // Moves first, so the touch ends where the button was released, then erases
                    // the entry to free its index. A release with no recorded press does nothing.
                    Input::MoveTouch(id, at);
                    Input::EndTouch(id);
                    fingers_.erase(kMouseFinger);
                }
                break;
            }
            Input::MovePointer(at);
            if (e.type == SDL_MOUSEBUTTONDOWN)
                Input::PressMouseButton(b);
            else
                Input::ReleaseMouseButton(b);
            break;
        }
        case SDL_MOUSEWHEEL:
            if (e.wheel.which != SDL_TOUCH_MOUSEID) {
                // A flipped direction means the wheel values arrive with reversed sign; the factor
                // turns them back, so 1 becomes -1.
                const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                Input::Scroll({e.wheel.preciseX * flip, e.wheel.preciseY * flip});
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions are fractions of the window with y running down: (0.25, 0.25) on an
            // 800 by 600 screen is (200, 450).
            const Vector2 p{e.tfinger.x * static_cast<float>(Screen::width()),
                            (1 - e.tfinger.y) * static_cast<float>(Screen::height())};
            // Only a finger going down may claim an index; a motion or release from a finger not
            // in the table is dropped below.
            const int id = FingerIndex(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (id < 0) break;
            if (e.type == SDL_FINGERDOWN) {
                Input::BeginTouch(id, p);
            } else if (e.type == SDL_FINGERMOTION) {
                Input::MoveTouch(id, p);
            } else {
                Input::MoveTouch(id, p);
                Input::EndTouch(id);
                fingers_.erase(e.tfinger.fingerId);
            }
            break;
        }
        case SDL_KEYDOWN:
            // Key repeat is filtered out, so holding a key counts as a single press.
            if (!e.key.repeat) Input::PressKey(KeyFromSdl(e.key.keysym.sym));
            break;
        case SDL_KEYUP:
            Input::ReleaseKey(KeyFromSdl(e.key.keysym.sym));
            break;
        default:
            break;
    }
}

void Window::DrawAndPresent() {
    renderer_->Draw();
    SDL_RenderPresent(sdlRenderer_);
}

// Draws the frame afresh instead of reading the last one, whose buffer is not reliable once
// presented. Nothing is presented here, so the window keeps showing what it did.
bool Window::SaveScreenshot(const std::string& path) {
    renderer_->Draw();
    return SavePng(sdlRenderer_, path);
}

}  // namespace Engine::Render
