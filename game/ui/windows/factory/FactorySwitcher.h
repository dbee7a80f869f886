// Moves the factory window to another factory behind its pop-up animation:
// close, rebind while hidden, open again, with presses blocked throughout.
// The window's own state stays Open and it raises no window event.
#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "framework/ui/windows/CenteredWindowAnimation.h"
#include "framework/ui/windows/Window.h"

namespace Game {
class Factory;
}

namespace Game::UI {
class FactoryWindow;
}

namespace Game::UI::Windows::Factory {

class FactorySwitcher : public Engine::Behaviour {
public:
    // Idle -> switching (closing) -> reopening -> idle.
    enum class Stage { Idle, Switching, Reopening };

    void Switch(Game::Factory& factory);

    Stage CurrentStage() const { return stage_; }
    bool IsSwitching() const { return stage_ != Stage::Idle; }
    // Called once a switch has ended (the block panel hidden again).
    void SetSwitchEnded(std::function<void()> action) { switchEnded_ = std::move(action); }

    // Scene setup.
    void SetFactoryWindow(Pelm::UI::Windows::Window* window) { _factoryWindow = window; }  // the FactoryWindow
    void SetWindowAnimation(Pelm::UI::Windows::CenteredWindowAnimation* animation) { _windowAnimation = animation; }
    void SetBlockPanel(Engine::GameObject* panel) { _blockPanel = panel; }

private:
    void OnClosed();
    void OnOpened();
    void SetBlock(bool on);

    Engine::Ref<Pelm::UI::Windows::Window> _factoryWindow;  // a FactoryWindow
    Engine::Ref<Pelm::UI::Windows::CenteredWindowAnimation> _windowAnimation;
    Engine::Ref<Engine::GameObject> _blockPanel;
    Game::Factory* _targetFactory = nullptr;
    Stage stage_ = Stage::Idle;
    std::function<void()> switchEnded_;
};

}  // namespace Game::UI::Windows::Factory
