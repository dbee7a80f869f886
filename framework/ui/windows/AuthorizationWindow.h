// A window with an authorize button that does nothing yet.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "framework/common/Event.h"
#include "framework/ui/windows/Window.h"

namespace Pelm::UI::Windows {

class AuthorizationWindow : public Window {
public:
    void SetAuthButton(Engine::UI::Button* button) { _authButton = button; }
    void Auth() {}

    void Awake() override {
        if (auto* b = _authButton.get()) auth_ = b->onClick().Subscribe([this] { Auth(); });
        Window::Awake();
    }

private:
    Engine::Ref<Engine::UI::Button> _authButton;
    Pelm::ScopedConnection auth_;
};

}  // namespace Pelm::UI::Windows
