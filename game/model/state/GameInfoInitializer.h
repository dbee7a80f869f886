// The game scene's start: once the model is loaded it runs the scene's
// initialisation. Started without the boot scene, it asks the save driver to
// load first, so the game scene also works on its own.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "framework/common/Event.h"
#include "framework/init/Initializer.h"

namespace Game::Core {

class GameInfoInitializer : public Engine::Behaviour {
public:
    // Scene wiring.
    void SetInitializer(Pelm::Initialization::Initializer* initializer) { _initializer = initializer; }

    // Runs once the scene's objects are all awake.
    void Start() override;

private:
    void RunInitializer();

    Engine::Ref<Pelm::Initialization::Initializer> _initializer;
    Pelm::ScopedConnection loaded_;
};

}  // namespace Game::Core
