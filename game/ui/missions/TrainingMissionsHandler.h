// The training button and the way from a mission to where it is done: the
// button shows once the start tutorial is over and while the chain runs; a
// solved mission opens the factory, expedition or product-not-open window.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "framework/common/Event.h"
#include "framework/init/Initiation.h"

namespace Game {
class StateTutorial;
}

namespace Game::UI {
class FactoryWindow;
class ProductNotOpenWindow;
}  // namespace Game::UI

namespace Pelm::UI::Windows {
class Window;
}

namespace Game::Core::World::Missions {
class MissionChainState;
class MissionState;
}  // namespace Game::Core::World::Missions

namespace Game::UI::Windows::TrainingMissions {

class TrainingMissionsWindow;

class TrainingMissionsHandler : public Engine::Behaviour,
                                public Pelm::Initialization::IThreadInitiation,
                                public Pelm::Initialization::IDestroyable {
public:
    void Init() override;
    void Destroy() override;

    // Scene setup.
    void SetTrainingMissionsWindow(TrainingMissionsWindow* window);
    void SetTrainingMissionsButton(Engine::GameObject* button) { _trainingMissionsButton = button; }
    void SetFactoryWindow(Game::UI::FactoryWindow* window);
    void SetExpeditionWindow(Pelm::UI::Windows::Window* window);
    void SetProductNotOpenWindow(Game::UI::ProductNotOpenWindow* window);

private:
    void OnTutorialCompleted();
    void ShowWhileRunning();
    void OnChainCompleted();
    void OnSolved(Game::Core::World::Missions::MissionState& missionState);
    void OpenExpedition();

    Engine::Ref<TrainingMissionsWindow> _trainingMissionsWindow;
    Engine::Ref<Engine::GameObject> _trainingMissionsButton;
    Engine::Ref<Game::UI::FactoryWindow> _factoryWindow;
    Engine::Ref<Pelm::UI::Windows::Window> _expeditionWindow;
    Engine::Ref<Game::UI::ProductNotOpenWindow> _productNotOpenWindow;
    Game::StateTutorial* _stateTutorial = nullptr;
    Game::Core::World::Missions::MissionChainState* _trainingMissions = nullptr;
    Pelm::ScopedConnection tutorialCompleted_;
    Pelm::ScopedConnection chainCompleted_;
    Pelm::ScopedConnection solved_;
};

}  // namespace Game::UI::Windows::TrainingMissions
