// The base of every window: Opening -> Open -> Closing -> Close, four events
// each carrying the window, a lock that refuses closing, close buttons, and
// the animation component on the same object that shows and hides it.
//
// Neither Open nor Close looks at the current state: opening an open window
// runs the whole sequence again. A window without an animation opens and
// closes at once, with a warning.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "framework/common/Event.h"
#include "framework/ui/windows/IWindowAnimation.h"

namespace Pelm::UI::Windows {

class Window : public Engine::Behaviour {
public:
    enum class StateWindow { Opening = 0, Open = 1, Closing = 2, Close = 3 };

    Pelm::Event<Window*>& Opening() { return opening_; }
    Pelm::Event<Window*>& Opened() { return opened_; }
    Pelm::Event<Window*>& Closing() { return closing_; }
    Pelm::Event<Window*>& Closed() { return closed_; }

    StateWindow State() const { return state_; }
    bool IsLocked() const { return isLocked_; }
    void SetLock(bool isLocked) { isLocked_ = isLocked; }

    virtual void Open();
    virtual void Close();
    // Only the animation: state, events and the window stack are left alone.
    void FalseOpen(IWindowAnimation::Callback callback);
    void FalseClose(IWindowAnimation::Callback callback);

    // The animation callbacks; a screen that finishes a window itself may call them.
    void OnOpened();
    void OnClosed();

    // Found on first use, then kept.
    IWindowAnimation* GetWindowAnimation();

    // Scene setup.
    void SetCkeckActivity(bool value) { _ckeckActivity = value; }
    void SetCloseButtons(std::vector<Engine::Ref<Engine::UI::Button>> buttons) { _closeButtons = std::move(buttons); }

    // The creation hook binds the close buttons; subclasses that override it call it.
    void Awake() override;

private:
    void Show(bool open, IWindowAnimation::Callback callback);

    bool _ckeckActivity = true;
    Pelm::EventSource<Window*> opening_;
    Pelm::EventSource<Window*> opened_;
    Pelm::EventSource<Window*> closing_;
    Pelm::EventSource<Window*> closed_;
    StateWindow state_ = StateWindow::Close;
    bool isLocked_ = false;
    std::vector<Engine::Ref<Engine::UI::Button>> _closeButtons;
    IWindowAnimation* _windowAnimation = nullptr;
    Engine::Ref<Engine::Object> animationLife_;
    std::vector<Pelm::ScopedConnection> closeClicks_;
};

}  // namespace Pelm::UI::Windows
