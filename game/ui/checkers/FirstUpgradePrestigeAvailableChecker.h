// Turns its switch on once the first prestige is within reach: the target
// region and its product open and the training chain finished, or at once
// when a prestige has been made already. Once on it stays on for the scene.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "framework/common/Event.h"
#include "framework/init/Initiation.h"
#include "framework/ui/switches/State.h"

namespace Game {
class IslandRegion;
class Prestige;
class Product;
}  // namespace Game

namespace Game::Core::World::Missions {
class MissionChainState;
}

namespace Game::Checkers {

class FirstUpgradePrestigeAvailableChecker : public Engine::Behaviour,
                                             public Pelm::Initialization::IThreadInitiation,
                                             public Pelm::Initialization::IDestroyable {
public:
    static constexpr int kDefaultTargetIslandRegionId = 5;

    void Init() override;
    void Check();
    void Destroy() override;

    // Scene setup.
    void SetAvailableSwitch(Pelm::Switches::Common::Switch* s) { _availableSwitch = s; }
    void SetTargetIslandRegionId(int id) { _targetIslandRegionId = id; }
    int TargetIslandRegionId() const { return _targetIslandRegionId; }

private:
    bool Reached() const;
    void Unsubscribe();

    Engine::Ref<Pelm::Switches::Common::Switch> _availableSwitch;
    int _targetIslandRegionId = kDefaultTargetIslandRegionId;
    Game::Prestige* _prestige = nullptr;
    Game::IslandRegion* _islandRegion = nullptr;
    Game::Core::World::Missions::MissionChainState* _trainingMissions = nullptr;
    // Scoped: a scene torn down by a prestige leaves no listener on the model behind.
    Pelm::ScopedConnection regionOpened_;
    Pelm::ScopedConnection productOpened_;
    Pelm::ScopedConnection chainCompleted_;
};

}  // namespace Game::Checkers
