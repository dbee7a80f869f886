#include "framework/ui/windows/WindowActivity.h"

#include "engine/input/Input.h"
#include "framework/ui/windows/Window.h"

namespace Pelm::UI::Windows {

void WindowActivity::Add(Window* window) {
    if (!window) return;
    Entry entry;
    entry.window = window;
    entry.closed = window->Closed().Subscribe([this](Window* w) { Remove(w); });
    _windows.push_back(std::move(entry));
    Refresh();
}

void WindowActivity::Remove(Window* window) {
    // Newest first; each entry takes its own Closed listener with it.
    for (auto i = _windows.size(); i-- > 0;)
        if (_windows[i].window.get() == window) _windows.erase(_windows.begin() + static_cast<std::ptrdiff_t>(i));
    Refresh();
}

void WindowActivity::CloseLastWindow() {
    // A destroyed window can never report Closed, and would hold the back key for good.
    std::erase_if(_windows, [](const Entry& e) { return !e.window; });
    if (_windows.empty()) {
        Refresh();
        return;
    }
    _windows.back().window->Close();
    Refresh();
}

std::vector<Window*> WindowActivity::Windows() const {
    std::vector<Window*> out;
    for (const auto& e : _windows) out.push_back(e.window.get());
    return out;
}

void WindowActivity::Update() {
    if (isActive_ && Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) CloseLastWindow();
}

void WindowActivity::Refresh() {
    const bool has = !_windows.empty();
    if (has == _hasActiveWindow) return;
    _hasActiveWindow = has;
    activeWindowsChanged_.Raise(has);
}

}  // namespace Pelm::UI::Windows
