// The windowed run: frames on real time, each drawn into the game's window.
#pragma once

#include <memory>
#include <string>

namespace Engine::Render {
class Window;
}

namespace Isleworks {

class WindowDriver {
public:
    WindowDriver();
    ~WindowDriver();
    WindowDriver(const WindowDriver&) = delete;
    WindowDriver& operator=(const WindowDriver&) = delete;

    // Opens the window at a phone's portrait size; false, with the reason, without a display.
    bool Open(std::string& error);
    // Runs until the window is closed or `seconds` (when above 0) have passed,
    // then writes the last frame to `screenshot` when one is named. Returns the frames run.
    long Run(double seconds, const std::string& screenshot);

private:
    std::unique_ptr<Engine::Render::Window> window_;
    bool started_ = false;
};

}  // namespace Isleworks
