#include "app/GameRunner.h"

#include <chrono>
#include <cstdio>
#include <exception>

#include "engine/app/Application.h"
#include "engine/app/Drivers.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/data/Paths.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"

namespace Isleworks {

namespace {

void RegisterScenes() {
    // The game's scenes join here as they are built; until then an empty one runs.
    Engine::SceneManager::RegisterScene(0, "Empty", [] {});
}

}  // namespace

int RunGame(const RunOptions& options) {
    try {
        if (!options.dataDir.empty()) Engine::Paths::SetPersistentDataPath(options.dataDir);
        RegisterScenes();
        Engine::SceneManager::LoadScene(0);

        const auto started = std::chrono::steady_clock::now();
        long frames = 0;
        if (options.headless) {
            double nextStatus = 60.0;
            Engine::VirtualTimeDriver driver(options.step);
            const double seconds = options.seconds > 0 ? options.seconds : 60.0;
            frames = driver.Run(seconds, [&] {
                if (Engine::Time::timeAsDouble() + 1e-9 >= nextStatus) {
                    std::printf("[%6.0f s] frame %lld, %zu behaviours live\n", nextStatus,
                                static_cast<long long>(Engine::Time::frameCount()), Engine::World::EnabledCount());
                    std::fflush(stdout);
                    nextStatus += 60.0;
                }
            });
        } else {
            // No drawing backend yet: the windowed mode runs the same frames on real time.
            Engine::RealTimeDriver driver;
            frames = driver.Run(options.seconds);
        }
        const double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::printf("isleworks: ran %ld frames, %.1f s of game time in %.3f s\n", frames,
                    Engine::Time::timeAsDouble(), wall);
        return 0;
    } catch (const std::exception& e) {
        Engine::Debug::LogException(e);
        std::fprintf(stderr, "isleworks: %s\n", e.what());
        return 1;
    }
}

}  // namespace Isleworks
