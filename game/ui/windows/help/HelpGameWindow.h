// The help window: how the island works, in a few lines; its content is the scene's.
#pragma once

#include "framework/ui/windows/Window.h"

namespace Game::UI::Windows::Help {

class HelpGameWindow : public Pelm::UI::Windows::Window {};

}  // namespace Game::UI::Windows::Help
