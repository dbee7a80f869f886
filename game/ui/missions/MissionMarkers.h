// The markers on the mission buttons: one tells that the training mission is
// ready to collect, the other that a daily mission is.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "framework/common/Event.h"
#include "framework/init/Initiation.h"

namespace Game::Core::World::Missions {
class MissionChainState;
class MissionStateCollection;
}  // namespace Game::Core::World::Missions

namespace Game::UI::Windows::TrainingMissions {

class TrainingMissionCompleteChecker : public Engine::Behaviour,
                                       public Pelm::Initialization::IThreadInitiation,
                                       public Pelm::Initialization::IDestroyable {
public:
    void Init() override;
    // On while the chain runs and its mission is completed.
    void Check();
    void Destroy() override;

    // Scene setup.
    void SetMarker(Engine::GameObject* marker) { _marker = marker; }

private:
    Engine::Ref<Engine::GameObject> _marker;
    Game::Core::World::Missions::MissionChainState* _missions = nullptr;
    Pelm::ScopedConnection completed_;
    Pelm::ScopedConnection changed_;
};

}  // namespace Game::UI::Windows::TrainingMissions

namespace Game::UI::Windows::Missions {

class MissionCompletedChecker : public Engine::Behaviour,
                                public Pelm::Initialization::IThreadInitiation,
                                public Pelm::Initialization::IDestroyable {
public:
    void Init() override;
    // On while a daily mission is completed and not collected.
    void Check();
    void Destroy() override;

    // Scene setup.
    void SetMarket(Engine::GameObject* marker) { _market = marker; }

private:
    Engine::Ref<Engine::GameObject> _market;
    Game::Core::World::Missions::MissionStateCollection* _missions = nullptr;
    std::vector<Pelm::ScopedConnection> connections_;
};

}  // namespace Game::UI::Windows::Missions
