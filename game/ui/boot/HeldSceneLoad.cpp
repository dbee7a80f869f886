/*
 * Holds a loaded scene back from activation until a given routine has finished, and later removes
 * the window that covered the change. The closing runs as a chain: the Initializer's report closes
 * the window, and the window's own closed event destroys the carrier.
 */
#include "game/ui/boot/HeldSceneLoad.h"

#include <memory>
#include <utility>

#include "engine/scene/SceneManager.h"
#include "framework/init/Initializer.h"
#include "framework/ui/windows/Window.h"

namespace Common::Preload {

Engine::Routine LoadSceneHeld(int buildIndex, std::function<void(float progress)> show, Engine::Routine whileHeld) {
    const std::shared_ptr<Engine::AsyncOperation> operation = Engine::SceneManager::LoadSceneAsync(buildIndex);
    operation->SetAllowSceneActivation(false);
    show(operation->progress());
    co_await Engine::NextFrame{};
    while (operation->progress() < HeldSceneProgress) {
        show(operation->progress());
        co_await Engine::NextFrame{};
    }
    // Awaited before activation is allowed, so whatever this routine subscribes is in place before
    // the new scene can start.
    co_await std::move(whileHeld);
    operation->SetAllowSceneActivation(true);
}

void SceneReadyClose::Arm(Engine::GameObject* carrier) {
    carrier_ = carrier;
    initialized_ = Pelm::Initialization::Initializer::Initialized().Subscribe([this] { OnSceneInitialized(); });
}

void SceneReadyClose::OnSceneInitialized() {
    initialized_.Disconnect();
    // Subscribed before Close, so a window that closes at once is still heard.
    closed_ = window_.Closed().Subscribe([this](Pelm::UI::Windows::Window*) { OnWindowClosed(); });
    window_.Close();
}

void SceneReadyClose::OnWindowClosed() {
    closed_.Disconnect();
    if (carrier_) Engine::Object::Destroy(carrier_.get());
}

}  // namespace Common::Preload
