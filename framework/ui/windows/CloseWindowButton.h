// Marks a button as a window's close button in the scene; it does nothing itself.
#pragma once

#include "engine/scene/Component.h"

namespace Pelm::UI::Windows {

class CloseWindowButton : public Engine::Behaviour {};

}  // namespace Pelm::UI::Windows
