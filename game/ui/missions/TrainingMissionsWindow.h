// The training missions window: one row bound to the chain's current mission,
// whose content changes as the chain advances. Solve closes the window, then
// tells the handler where the mission can be done.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/common/Event.h"
#include "framework/init/Initiation.h"
#include "framework/localization/Localized.h"
#include "framework/ui/switches/State.h"
#include "framework/ui/windows/Window.h"

namespace Game::Core::World::Missions {
class MissionChainState;
class MissionState;
}  // namespace Game::Core::World::Missions

namespace Game::UI::Windows::TrainingMissions {

using Game::Core::World::Missions::MissionChainState;
using Game::Core::World::Missions::MissionState;

// The row of the current training mission: what it asks, how far it is, its reward, and solve or collect.
class MissionItem : public Engine::Behaviour {
public:
    void Init(MissionState& missionState);

    Pelm::Event<MissionState&>& Solved() { return solved_; }
    MissionState* State() const { return _missionState; }

    // Scene setup.
    void SetRewardIcon(Engine::UI::Image* image) { _rewardIcon = image; }
    void SetRewardDisplay(Pelm::Localizations::Localized* label) { _rewardDisplay = label; }
    void SetDescription(Engine::UI::Text* text) { _description = text; }
    void SetProgressDisplay(Engine::UI::Text* text) { _progressDisplay = text; }
    void SetCompleteSwitch(Pelm::Switches::Common::Switch* s) { _completeSwitch = s; }
    void SetSolveButton(Engine::UI::Button* button) { _solveButton = button; }
    void SetCollectButton(Engine::UI::Button* button) { _collectButton = button; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
    void RenderSwitch();
    void RenderProgress();

    Engine::Ref<Engine::UI::Image> _rewardIcon;
    Engine::Ref<Pelm::Localizations::Localized> _rewardDisplay;
    Engine::Ref<Engine::UI::Text> _description;
    Engine::Ref<Engine::UI::Text> _progressDisplay;
    Engine::Ref<Pelm::Switches::Common::Switch> _completeSwitch;
    Engine::Ref<Engine::UI::Button> _solveButton;
    Engine::Ref<Engine::UI::Button> _collectButton;
    Pelm::EventSource<MissionState&> solved_;
    MissionState* _missionState = nullptr;
    Pelm::ScopedConnection solveClick_;
    Pelm::ScopedConnection collectClick_;
    Pelm::ScopedConnection changed_;
    Pelm::ScopedConnection completed_;
    Pelm::ScopedConnection progressChanged_;
};

class TrainingMissionsWindow : public Pelm::UI::Windows::Window, public Pelm::Initialization::IThreadInitiation {
public:
    void Init() override;

    // The player pressed solve on the row; the window is closing already.
    Pelm::Event<MissionState&>& Solved() { return solved_; }
    MissionItem* Item() const { return _missionItem.get(); }

    // Scene setup.
    void SetMissionItem(MissionItem* item) { _missionItem = item; }

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<MissionItem> _missionItem;
    Pelm::EventSource<MissionState&> solved_;
    MissionChainState* _trainingMissions = nullptr;
    Pelm::ScopedConnection chainCompleted_;
    Pelm::ScopedConnection itemSolved_;
};

}  // namespace Game::UI::Windows::TrainingMissions
