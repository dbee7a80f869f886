// Shows and hides the window at once.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "framework/ui/windows/IWindowAnimation.h"

namespace Pelm::UI::Windows {

// Sets the object's active flag and runs the callback inside the same call, so a window using it
// has already reported opened or closed when the call returns.
class InstantWindowAnimation : public Engine::Behaviour, public IWindowAnimation {
public:
    void Open(Callback callback) override {
        gameObject()->SetActive(true);
        if (callback) callback();
    }
    void Close(Callback callback) override {
        gameObject()->SetActive(false);
        if (callback) callback();
    }
};

}  // namespace Pelm::UI::Windows
