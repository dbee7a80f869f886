// Loads a scene by build index with its activation held until the load has
// reached 90 %, then lets it activate. The routine runs on this component, so
// the component must be active and enabled when SwitchAsync is called.
#pragma once

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"

namespace PelmLibrary {

class SceneSwitcher : public Engine::Behaviour {
public:
    void SwitchAsync(int sceneId);

private:
    // One step per frame.
    static Engine::Routine LoadSceneAsync(int sceneId);
};

}  // namespace PelmLibrary
