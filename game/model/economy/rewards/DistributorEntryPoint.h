// The end of the model build: the bonus sources go into their global groups,
// then every global group goes into the values of its kind. Both halves run
// once per run; a second Init only warns.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/model/economy/distributors/BonusDistributor.h"
#include "game/model/economy/rewards/GlobalBonusesDispatcher.h"

namespace Game::Core::Distributors {

class DistributorEntryPoint : public Engine::Behaviour {
public:
    // Set by the scene; unset, the scene's own are looked up (the dispatcher is
    // then run without a component of its own).
    void SetBonusDistributor(BonusDistributor* bonusDistributor) { _bonusDistributor = bonusDistributor; }
    void SetGlobalBonusesDispatcher(GlobalBonusesDispatcher* dispatcher) { _globalBonusesDispatcher = dispatcher; }

    // Called once by the model build, after every model part exists.
    void Init();

private:
    Engine::Ref<BonusDistributor> _bonusDistributor;
    Engine::Ref<GlobalBonusesDispatcher> _globalBonusesDispatcher;
};

}  // namespace Game::Core::Distributors
