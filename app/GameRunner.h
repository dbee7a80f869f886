// Starts the engine with the game's scenes and runs it with the chosen driver.
#pragma once

#include <functional>
#include <string>

namespace Isleworks {

struct RunOptions {
    bool headless = false;
    std::string dataDir;
    double seconds = 0;
    double step = 1.0 / 60.0;
    // Runs the windowed frames for the given seconds (0: until closed) and
    // returns how many ran; without one the windowed mode runs undrawn frames.
    std::function<long(double seconds)> windowDriver;
};

// Returns the process exit code.
int RunGame(const RunOptions& options);

}  // namespace Isleworks
