// Adds every global bonus group, as one booster, to the values its kind
// raises. Runs once per application run, after the model is built: the
// groups and the model objects stay for the run (a prestige resets values,
// not objects), so the wiring stays in place, and a second run of it would
// count every bonus twice.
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
    // when the dispatch has run already in this run.
    static bool Distribute(const BonusTargets& targets);
    static bool IsDistributed() { return distributed_; }
    // Takes every wired group back out of its booster-group targets, so a later
    // model may be wired again; the model root calls it before it destroys the
    // parts (the crafting quality, a value group, goes with its model).
    static void Withdraw();
    // Tests only: forgets the wiring without touching targets that may be gone.
    static void ResetForTests();

private:
    struct Wiring {
        BonusType type;
        IBoosterGroup* target;
    };
    static void Wire(BonusType type, IBoosterGroup* target);
    static void Wire(BonusType type, const std::vector<IBoosterGroup*>& targets);

    static inline bool distributed_ = false;
    static inline std::vector<Wiring> wired_;
};

}  // namespace Game::Core::Distributors
