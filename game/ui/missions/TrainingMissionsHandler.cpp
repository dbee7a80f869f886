/*
 * Decides when the training button is visible and which window a solved mission leads to. Init
 * either waits for the tutorial to complete or, when that has already happened, goes straight to
 * ShowWhileRunning, so both paths meet in one place. From there two subscriptions run side by
 * side: the chain's end hides the button and drops both, and the training window's solved event
 * goes to OnSolved. The scene setters must run before that point, because the window is subscribed
 * to only there. Each button and window reference is tested before use, so an unassigned one skips
 * just its own step.
 */
#include "game/ui/missions/TrainingMissionsHandler.h"

#include "config/missions/MissionConfig.h"
#include "framework/ui/windows/Window.h"
#include "game/model/economy/factories/Factory.h"
#include "game/model/economy/factories/Production.h"
#include "game/model/economy/island/Island.h"
#include "game/model/economy/island/IslandRegion.h"
#include "game/model/economy/island/RegionCollection.h"
#include "game/model/economy/products/Product.h"
#include "game/model/progression/missions/MissionChainState.h"
#include "game/model/progression/missions/MissionState.h"
#include "game/model/progression/missions/MissionStateCollection.h"
#include "game/model/state/GameInfo.h"
#include "game/model/state/StateTutorial.h"
#include "game/ui/missions/TrainingMissionsWindow.h"
#include "game/ui/windows/factory/FactoryWindow.h"
#include "game/ui/windows/research/ProductNotOpenWindow.h"

namespace Game::UI::Windows::TrainingMissions {

using Game::Core::World::Missions::Data::MissionType;

void TrainingMissionsHandler::SetTrainingMissionsWindow(TrainingMissionsWindow* window) {
    _trainingMissionsWindow = window;
}
void TrainingMissionsHandler::SetFactoryWindow(Game::UI::FactoryWindow* window) { _factoryWindow = window; }
void TrainingMissionsHandler::SetExpeditionWindow(Pelm::UI::Windows::Window* window) { _expeditionWindow = window; }
void TrainingMissionsHandler::SetProductNotOpenWindow(Game::UI::ProductNotOpenWindow* window) {
    _productNotOpenWindow = window;
}

void TrainingMissionsHandler::Init() {
    Game::GameInfo* gameInfo = Game::GameInfo::Instance();
    if (!gameInfo) return;
    _stateTutorial = gameInfo->StateTutorial();
    _trainingMissions = &gameInfo->Island()->Missions().TrainingMissions();
    // The current state is asked before subscribing: a tutorial that is already over needs no
    // subscription, only the button and the chain.
    if (_stateTutorial->IsTutorialCompleted()) {
        ShowWhileRunning();
        return;
    }
    if (auto* button = _trainingMissionsButton.get()) button->SetActive(false);
    tutorialCompleted_ = _stateTutorial->Completed().Subscribe([this] { OnTutorialCompleted(); });
}

void TrainingMissionsHandler::Destroy() {
    tutorialCompleted_.Disconnect();
    chainCompleted_.Disconnect();
    solved_.Disconnect();
}

void TrainingMissionsHandler::OnTutorialCompleted() {
    // One shot: dropping the connection first keeps a repeated event from running ShowWhileRunning
    // again.
    tutorialCompleted_.Disconnect();
    // Last in its column, drawn over the others.
    if (auto* button = _trainingMissionsButton.get()) button->transform()->SetAsLastSibling();
    ShowWhileRunning();
}

void TrainingMissionsHandler::ShowWhileRunning() {
    // A finished chain hides the button and subscribes to nothing, so OnSolved is not reached
    // through this handler.
    const bool running = !_trainingMissions->IsCompleted();
    if (auto* button = _trainingMissionsButton.get()) button->SetActive(running);
    if (!running) return;
    chainCompleted_ = _trainingMissions->Completed().Subscribe([this] { OnChainCompleted(); });
    if (auto* window = _trainingMissionsWindow.get())
        solved_ = window->Solved().Subscribe([this](Game::Core::World::Missions::MissionState& state) {
            OnSolved(state);
        });
}

void TrainingMissionsHandler::OnChainCompleted() {
    chainCompleted_.Disconnect();
    solved_.Disconnect();
    if (auto* button = _trainingMissionsButton.get()) button->SetActive(false);
}

void TrainingMissionsHandler::OpenExpedition() {
    if (auto* window = _expeditionWindow.get()) window->Open();
}

void TrainingMissionsHandler::OnSolved(Game::Core::World::Missions::MissionState& missionState) {
    const auto* config = missionState.Config();
    if (config == nullptr) return;
    const MissionType type = config->MissionType;
    // Decided before the content id is read, since an expedition mission needs no region.
    if (type == MissionType::Expedition) {
        OpenExpedition();
        return;
    }
    if (type != MissionType::CraftProduct && type != MissionType::FactoryLevel && type != MissionType::UnlockProduct)
        return;
    // The load check makes every content id name a region; a missing one leads nowhere.
    Game::IslandRegion* region = Game::GameInfo::Instance()->Island()->Regions().GetItem(config->GeneralContentId);
    if (region == nullptr) return;
    // The region is tested before its product, so a closed region leads to the expedition window
    // for all three remaining types.
    if (!region->IsOpen()) {
        OpenExpedition();
        return;
    }
    // A closed product wins over the mission type: even a FactoryLevel mission in an open region
    // gets the product-not-open window instead of the factory.
    const bool productOpen = region->Factory().Production().Product().IsOpen();
    if (!productOpen) {
        if (auto* window = _productNotOpenWindow.get()) window->Open(*region);
        return;
    }
    // The product is open by now, so an unlock mission has nowhere left to lead; CraftProduct and
    // FactoryLevel go on to the factory.
    if (type == MissionType::UnlockProduct) return;
    if (auto* window = _factoryWindow.get()) window->Open(region->Factory());
}

}  // namespace Game::UI::Windows::TrainingMissions
