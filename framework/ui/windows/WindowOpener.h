// Binds buttons to the windows they open.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "framework/common/Event.h"
#include "framework/ui/windows/Window.h"

namespace Pelm::UI::Windows {

class WindowOpener : public Engine::Behaviour {
public:
    struct WindowData {
        Engine::Ref<Pelm::UI::Windows::Window> Window;
        Engine::Ref<Engine::UI::Button> OpenButton;
    };

    // Awake is the only reader of this list, so pairs set after it are never bound.
    void SetWindows(std::vector<WindowData> windows) { _windows = std::move(windows); }

    void Awake() override {
        for (const WindowData& data : _windows) {
            auto* button = data.OpenButton.get();
            if (!button) continue;
            // The click handler keeps its own copy of the window reference and tests it on every
            // click, so a window that is gone by then is skipped.
            clicks_.emplace_back(button->onClick().Subscribe([window = data.Window] {
                if (window) window->Open();
            }));
        }
    }

private:
    std::vector<WindowData> _windows;
    // Held so the click subscriptions last as long as this component.
    std::vector<Pelm::ScopedConnection> clicks_;
};

}  // namespace Pelm::UI::Windows
