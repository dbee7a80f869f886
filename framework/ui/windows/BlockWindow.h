// A window that closes itself 5 seconds of game time after it opens, unless
// it is closed first (or locked when the time comes).
#pragma once

#include "engine/core/Routine.h"
#include "framework/ui/windows/Window.h"

namespace Pelm::UI::Windows {

class BlockWindow : public Window {
public:
    static constexpr double AutoCloseSeconds = 5;

    void Open() override;
    void Close() override;

private:
    Engine::Routine CloseLater();

    Engine::RoutineHandle pending_;
};

}  // namespace Pelm::UI::Windows
