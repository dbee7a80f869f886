/*
 * Starts a routine that polls the load once per frame and releases the scene's activation when
 * enough of it is loaded.
 */
#include "framework/library/SceneSwitcher.h"

#include <memory>

#include "engine/scene/SceneManager.h"

namespace PelmLibrary {

void SceneSwitcher::SwitchAsync(int sceneId) { StartRoutine(LoadSceneAsync(sceneId)); }

Engine::Routine SceneSwitcher::LoadSceneAsync(int sceneId) {
    const std::shared_ptr<Engine::AsyncOperation> operation = Engine::SceneManager::LoadSceneAsync(sceneId);
    operation->SetAllowSceneActivation(false);
    for (bool first = true;; first = false) {
        // The first pass skips the progress test, so activation is released after one frame's wait
        // at the earliest.
        if (!first && operation->progress() >= 0.9f) {
            operation->SetAllowSceneActivation(true);
            co_return;
        }
        if (operation->isDone()) co_return;
        co_await Engine::NextFrame{};
    }
}

}  // namespace PelmLibrary
