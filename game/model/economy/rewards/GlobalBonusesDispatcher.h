// Adds every global bonus group, as one booster, to the values its kind
// raises. Runs once per model, after the model is built: the groups and the
// model objects stay as long as the model (a prestige resets values, not
// objects), so the wiring stays in place, and a second run of it would count
// every bonus twice. A target that goes away drops its group by itself.
#pragma once

#include <vector>

#include "config/bonuses/BonusType.h"
#include "engine/scene/Component.h"
#include "game/model/economy/rewards/BonusTargets.h"

namespace Game::Core::Distributors {

class GlobalBonusesDispatcher : public Engine::Behaviour {
public:
    // Wires the model root of the scene. Does nothing after the first time.
    void Distribute();
    // Wires these targets, in ascending kind order; false (and nothing done)
    // when the dispatch has run already for this model.
    static bool Distribute(const BonusTargets& targets);
    static bool IsDistributed();

private:
    static void Wire(BonusType type, IBoosterGroup* target);
    static void Wire(BonusType type, const std::vector<IBoosterGroup*>& targets);
};

}  // namespace Game::Core::Distributors
