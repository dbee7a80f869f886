/*
 * Runs the boot load as one routine: a pause, the held load, then a second pause that ends by
 * arming the close.
 */
#include "game/ui/boot/PreloadWindow.h"

namespace Common::Preload {

void PreloadWindow::Load() {
    loading_ = StartRoutine(AsyncLoadGameScene());
}

void PreloadWindow::SetTarget(float progress) {
    // Rescales so that the held point fills the bar: 0.45 becomes 0.5 and 0.9 becomes 1.
    if (_preloadProgressBar) _preloadProgressBar->SetTarget(progress / HeldSceneProgress);
}

Engine::Routine PreloadWindow::AsyncLoadGameScene() {
    co_await Engine::WaitForSecondsRealtime{_startDelay};
    co_await LoadSceneHeld(GameSceneIndex, [this](float progress) { SetTarget(progress); }, WhileHeld());
}

Engine::Routine PreloadWindow::WhileHeld() {
    // LoadSceneHeld's loop ends without showing the value that ended it.
    SetTarget(HeldSceneProgress);
    co_await Engine::WaitForSecondsRealtime{_activationDelay};
    readyClose_.Arm(_parent.get());
}

void PreloadWindow::OnSceneInitialized() { readyClose_.OnSceneInitialized(); }

void PreloadWindow::OnWindowClosed(Pelm::UI::Windows::Window*) { readyClose_.OnWindowClosed(); }

}  // namespace Common::Preload
