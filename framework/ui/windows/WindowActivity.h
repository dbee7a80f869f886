// The window stack: the windows in the order they were opened (a window
// stands once for every Open until its next Closed), whether any is open,
// and the back key, which closes the newest entry while IsActive.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "framework/common/Event.h"
#include "framework/common/SingletonBehaviour.h"

namespace Pelm::UI::Windows {

class Window;

class WindowActivity : public Pelm::Common::SingletonBehaviour<WindowActivity> {
public:
    // Raised only when HasActiveWindows changes, with the new value.
    Pelm::Event<bool>& ActiveWindowsChanged() { return activeWindowsChanged_; }
    bool HasActiveWindows() const { return _hasActiveWindow; }
    // The back key works only while this is on; the scene sets it.
    bool IsActive() const { return isActive_; }
    void SetIsActive(bool value) { isActive_ = value; }

    // Called by Window::Open.
    void Add(Window* window);
    // Closes the newest entry; a locked window refuses and stays newest.
    void CloseLastWindow();

    // Oldest first.
    std::vector<Window*> Windows() const;

    void Update() override;

private:
    struct Entry {
        Engine::Ref<Window> window;
        Pelm::ScopedConnection closed;
    };

    void Remove(Window* window);
    void Refresh();

    Pelm::EventSource<bool> activeWindowsChanged_;
    std::vector<Entry> _windows;
    bool isActive_ = false;
    bool _hasActiveWindow = false;
};

}  // namespace Pelm::UI::Windows
