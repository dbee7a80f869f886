// The way into a scene that both the boot and a prestige take: the scene loads
// with its activation held while its progress is shown, something runs while
// it is held, then it may activate; and the window that covered the change
// closes once the game scene's Initializer reports it ready, taking its
// carrier object (kept across the scene change) with it.
#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/scene/GameObject.h"
#include "framework/common/Event.h"

namespace Pelm::UI::Windows {
class Window;
}

namespace Common::Preload {

// With its activation held a scene load stops here.
inline constexpr float HeldSceneProgress = 0.9f;

// Starts loading the scene with its activation held and shows its progress at once and on every
// frame while it is below HeldSceneProgress; once it holds, runs `whileHeld` to its end and then
// lets the scene activate.
Engine::Routine LoadSceneHeld(int buildIndex, std::function<void(float progress)> show, Engine::Routine whileHeld);

// Closes the window once the next scene start is reported and, once it has closed, destroys the
// carrier. The window holds it, so neither outlives the other.
class SceneReadyClose {
public:
    explicit SceneReadyClose(Pelm::UI::Windows::Window& window) : window_(window) {}

    // Waits for the next Initializer::Initialized.
    void Arm(Engine::GameObject* carrier);
    void OnSceneInitialized();
    void OnWindowClosed();

private:
    Pelm::UI::Windows::Window& window_;
    Engine::Ref<Engine::GameObject> carrier_;
    Pelm::ScopedConnection initialized_;
    Pelm::ScopedConnection closed_;
};

}  // namespace Common::Preload
