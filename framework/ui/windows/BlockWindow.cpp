#include "framework/ui/windows/BlockWindow.h"

namespace Pelm::UI::Windows {

void BlockWindow::Open() {
    Window::Open();
    pending_ = StartRoutine(CloseLater());
}

void BlockWindow::Close() {
    if (pending_) {
        StopRoutine(pending_);
        pending_ = {};
    }
    Window::Close();
}

Engine::Routine BlockWindow::CloseLater() {
    co_await Engine::WaitForSeconds{AutoCloseSeconds};
    pending_ = {};  // forgotten before closing, so Close does not stop the routine it runs in
    Close();
}

}  // namespace Pelm::UI::Windows
