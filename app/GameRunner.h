// Starts the engine with the game's scenes and runs it with the chosen driver.
#pragma once

#include <string>

namespace Isleworks {

struct RunOptions {
    bool headless = false;
    std::string dataDir;
    double seconds = 0;
    double step = 1.0 / 60.0;
};

// Returns the process exit code.
int RunGame(const RunOptions& options);

}  // namespace Isleworks
