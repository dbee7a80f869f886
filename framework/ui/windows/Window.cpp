/*
 * Open and Close set the transitional state, raise its event and pass Show a callback that sets
 * the final state and raises the final event. Show delegates to the window's animation component,
 * or toggles the object directly when there is none.
 */
#include "framework/ui/windows/Window.h"

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "framework/ui/windows/WindowActivity.h"

namespace Pelm::UI::Windows {

void Window::Awake() {
    for (auto& button : _closeButtons)
        if (auto* b = button.get()) closeClicks_.emplace_back(b->onClick().Subscribe([this] { Close(); }));
}

IWindowAnimation* Window::GetWindowAnimation() {
    // The cached pointer is used only while animationLife_, which refers to the same component as
    // an Object, still holds; otherwise the component is looked up again.
    if (_windowAnimation && animationLife_) return _windowAnimation;
    _windowAnimation = GetComponent<IWindowAnimation>();
    animationLife_ = dynamic_cast<Engine::Object*>(_windowAnimation);
    return _windowAnimation;
}

void Window::Show(bool open, IWindowAnimation::Callback callback) {
    if (IWindowAnimation* animation = GetWindowAnimation()) {
        if (open)
            animation->Open(std::move(callback));
        else
            animation->Close(std::move(callback));
        return;
    }
    Engine::Debug::LogWarning("Window '" + name() + "' has no open/close animation: it " + (open ? "opens" : "closes") +
                              " at once");
    gameObject()->SetActive(open);
    if (callback) callback();
}

void Window::Open() {
    state_ = StateWindow::Opening;
    opening_.Raise(this);
    // With an animation that completes at once, the opened event is raised before the window is
    // added to the activity list below.
    Show(true, [this] { OnOpened(); });
    if (_ckeckActivity) {
        if (WindowActivity* activity = WindowActivity::Instance()) activity->Add(this);
    }
}

void Window::Close() {
    // A locked window ignores the request entirely: no state change, event or animation.
    if (isLocked_) return;
    state_ = StateWindow::Closing;
    closing_.Raise(this);
    Show(false, [this] { OnClosed(); });
}

// These two play the animation alone, leaving state and events untouched and ignoring the lock.
void Window::FalseOpen(IWindowAnimation::Callback callback) { Show(true, std::move(callback)); }
void Window::FalseClose(IWindowAnimation::Callback callback) { Show(false, std::move(callback)); }

void Window::OnOpened() {
    state_ = StateWindow::Open;
    opened_.Raise(this);
}

void Window::OnClosed() {
    state_ = StateWindow::Close;
    closed_.Raise(this);
}

}  // namespace Pelm::UI::Windows
