// Turns its switch on once the first prestige has been made: at once when the
// current prestige level is above 1, else at the level's first change (it only
// rises, by a prestige).
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "framework/common/Event.h"
#include "framework/init/Initiation.h"
#include "framework/ui/switches/State.h"

namespace Game {
class Prestige;
}

namespace Game::Checkers {

class NotFirstPrestigeLevelChecker : public Engine::Behaviour, public Pelm::Initialization::IThreadInitiation {
public:
    void Init() override;

    // Scene setup.
    void SetSwitch(Pelm::Switches::Common::Switch* s) { _switch = s; }

private:
    Engine::Ref<Pelm::Switches::Common::Switch> _switch;
    Game::Prestige* _prestige = nullptr;
    // Scoped: a scene torn down by a prestige leaves no listener on the model behind.
    Pelm::ScopedConnection levelChanged_;
};

}  // namespace Game::Checkers
