#include "game/ui/boot/PreloadWindow.h"

#include "framework/init/Initializer.h"

namespace Common::Preload {

namespace {
// With its activation held a scene load stops here.
constexpr float kHeldProgress = 0.9f;
}  // namespace

void PreloadWindow::Load() {
    loading_ = StartRoutine(AsyncLoadGameScene());
}

void PreloadWindow::SetTarget(float progress) {
    if (_preloadProgressBar) _preloadProgressBar->SetTarget(progress / kHeldProgress);
}

Engine::Routine PreloadWindow::AsyncLoadGameScene() {
    co_await Engine::WaitForSecondsRealtime{_startDelay};
    const std::shared_ptr<Engine::AsyncOperation> operation =
        Engine::SceneManager::LoadSceneAsync(GameSceneIndex);
    operation->SetAllowSceneActivation(false);
    for (;;) {
        SetTarget(operation->progress());
        if (operation->progress() >= kHeldProgress) break;
        co_await Engine::NextFrame{};
    }
    SetTarget(operation->progress());
    co_await Engine::WaitForSecondsRealtime{_activationDelay};
    initialized_ =
        Pelm::Initialization::Initializer::Initialized().Subscribe([this] { OnSceneInitialized(); });
    operation->SetAllowSceneActivation(true);
}

void PreloadWindow::OnSceneInitialized() {
    initialized_.Disconnect();
    closed_ = Closed().Subscribe([this](Pelm::UI::Windows::Window* window) { OnWindowClosed(window); });
    Close();
}

void PreloadWindow::OnWindowClosed(Pelm::UI::Windows::Window*) {
    closed_.Disconnect();
    if (_parent) Engine::Object::Destroy(_parent.get());
}

}  // namespace Common::Preload
