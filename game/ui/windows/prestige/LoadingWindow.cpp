#include "game/ui/windows/prestige/LoadingWindow.h"

#include "game/model/state/GameInfo.h"

namespace Game::UI {

namespace {
// Each of the two loads fills half of the bar by the time it holds.
constexpr float kHalfShare = 1.8f;
}  // namespace

void LoadingWindow::Init() {
    _gameInfo = Game::GameInfo::Instance();
}

void LoadingWindow::Open() {
    // Shown already: starting over would set the bar back while the switch goes on.
    if (switching_) return;
    Render(0);
    Window::Open();
}

void LoadingWindow::SwitchScenes(int state) {
    if (switching_) return;
    switching_ = true;
    // The window runs the whole switch, so it has to outlive the game scene.
    if (_parent) Engine::Object::DontDestroyOnLoad(_parent.get());
    StartRoutine(AsyncSwitchScenes(state));
}

void LoadingWindow::Render(float value) {
    if (auto* display = _loadingDisplay.get()) display->Render(value);
}

Engine::Routine LoadingWindow::AsyncSwitchScenes(int state) {
    co_await AsyncLoadTransitionScene();
    co_await Engine::NextFrame{};
    // A switch started before the frame-spread start reached this window still finds the model.
    if (!_gameInfo) _gameInfo = Game::GameInfo::Instance();
    loaded_ = _gameInfo->Loaded().Subscribe([this] { OnInfoLoaded(); });
    _gameInfo->AccruePrestige(state);
}

Engine::Routine LoadingWindow::AsyncLoadTransitionScene() {
    co_await Common::Preload::LoadSceneHeld(
        TransitionSceneIndex, [this](float progress) { Render(progress / kHalfShare); }, TearDownGameScene());
}

Engine::Routine LoadingWindow::TearDownGameScene() {
    if (auto* initializer = _initializer.get()) co_await initializer->DestroyAsync();
}

void LoadingWindow::OnInfoLoaded() {
    loaded_.Disconnect();
    StartRoutine(AsyncLoadGameScene());
}

Engine::Routine LoadingWindow::AsyncLoadGameScene() {
    co_await Engine::NextFrame{};
    co_await Common::Preload::LoadSceneHeld(
        GameSceneIndex, [this](float progress) { Render(0.5f + progress / kHalfShare); }, WhileGameSceneHeld());
}

Engine::Routine LoadingWindow::WhileGameSceneHeld() {
    Render(1);
    co_await Engine::NextFrame{};
    readyClose_.Arm(_parent.get());
}

}  // namespace Game::UI
