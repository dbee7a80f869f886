// Anchors its rectangle to the screen's safe area at creation. The right
// inset is raised to the left one when it is smaller, so a notch on one side
// leaves the layout centred.
#pragma once

#include "engine/scene/Component.h"

namespace Pelm::UI {

class SafeAreaResolution : public Engine::Behaviour {
public:
    void Awake() override;
};

}  // namespace Pelm::UI
