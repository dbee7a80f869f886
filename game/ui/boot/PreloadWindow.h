// The boot's window: it loads the game scene with its activation held,
// showing the load on its percentage bar, lets the scene activate and, once
// the game scene's Initializer reports it ready, closes and takes its carrier
// object (kept across the scene change) with it.
#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "framework/common/Event.h"
#include "framework/ui/windows/Window.h"
#include "game/ui/boot/HeldSceneLoad.h"
#include "game/ui/boot/PreloadProgressBar.h"

namespace Common::Preload {

class PreloadWindow : public Pelm::UI::Windows::Window {
public:
    static constexpr int GameSceneIndex = 1;
    // Real-time pauses before the load starts and before the scene may activate.
    static constexpr double DefaultStartDelay = 0.1;
    static constexpr double DefaultActivationDelay = 0.25;

    void Load();
    void OnSceneInitialized();
    void OnWindowClosed(Pelm::UI::Windows::Window* window);

    bool IsLoading() const { return loading_.IsRunning(); }

    // Scene setup.
    void SetPreloadProgressBar(PreloadProgressBar* bar) { _preloadProgressBar = bar; }
    void SetParent(Engine::GameObject* parent) { _parent = parent; }
    // The two pauses are settings so that a measurement of the start-up can leave them out.
    void SetStartDelay(double seconds) { _startDelay = seconds; }
    void SetActivationDelay(double seconds) { _activationDelay = seconds; }

private:
    Engine::Routine AsyncLoadGameScene();
    Engine::Routine WhileHeld();
    void SetTarget(float progress);

    Engine::Ref<PreloadProgressBar> _preloadProgressBar;
    Engine::Ref<Engine::GameObject> _parent;
    double _startDelay = DefaultStartDelay;
    double _activationDelay = DefaultActivationDelay;
    Engine::RoutineHandle loading_;
    SceneReadyClose readyClose_{*this};
};

}  // namespace Common::Preload
