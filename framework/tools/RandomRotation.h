// Editor helper: turns each child by a random angle about the vertical axis.
#pragma once

#include "engine/scene/Component.h"

namespace Pelm::Tools::Extensions {

class RandomRotation : public Engine::Behaviour {
public:
    int _step = 1;
    void SetStep(int step) { _step = step; }
    void Initialize();
};

// Marks the object that starts a scene; it has no behaviour of its own.
class SceneInitializer : public Engine::Behaviour {};

}  // namespace Pelm::Tools::Extensions
