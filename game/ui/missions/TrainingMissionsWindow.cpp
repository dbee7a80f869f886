/*
 * Keeps one mission row in step with the training chain while it is enabled. The window's Init
 * binds the row to the chain's mission state, and the row then redraws from that state's events. A
 * solve press travels from the button through the row's event to the window, which closes and
 * raises its own event with the same state. Both classes accept OnEnable before Init: it does
 * nothing then, and Init makes up for it.
 */
#include "game/ui/missions/TrainingMissionsWindow.h"

#include "game/model/economy/island/Island.h"
#include "game/model/progression/missions/MissionChainState.h"
#include "game/model/progression/missions/MissionState.h"
#include "game/model/progression/missions/MissionStateCollection.h"
#include "game/model/state/GameInfo.h"

namespace Game::UI::Windows::TrainingMissions {

// --- MissionItem ---

void MissionItem::Init(MissionState& missionState) {
    // Cycling a shown row moves its event subscriptions from the old state to the new one and
    // redraws it; a hidden row is left to its next OnEnable.
    const bool shown = isActiveAndEnabled();
    if (shown) OnDisable();
    _missionState = &missionState;
    // The button subscriptions stay outside the enable cycle, and their handlers read
    // _missionState at the press.
    if (auto* button = _solveButton.get())
        solveClick_ = button->onClick().Subscribe([this] { solved_.Raise(*_missionState); });
    if (auto* button = _collectButton.get())
        collectClick_ = button->onClick().Subscribe([this] { _missionState->Collect(); });
    if (shown) OnEnable();
}

void MissionItem::OnEnable() {
    if (_missionState == nullptr) return;  // not bound yet
    // Events raised while the row was disabled went unheard, so it is redrawn in full before
    // listening again.
    Refresh();
    changed_ = _missionState->Changed().Subscribe([this] { Refresh(); });
    completed_ = _missionState->Completed().Subscribe([this] { RenderSwitch(); });
    progressChanged_ = _missionState->ProgressChanged().Subscribe([this](double, double) { RenderProgress(); });
}

void MissionItem::OnDisable() {
    changed_.Disconnect();
    completed_.Disconnect();
    progressChanged_.Disconnect();
}

void MissionItem::Refresh() {
    RenderSwitch();
    RenderProgress();
    if (auto* text = _description.get()) text->SetText(_missionState->GetDescription());
    // An empty mission has no reward to show.
    const auto* config = _missionState->Config();
    if (auto* label = _rewardDisplay.get(); label && config) label->SetValue(config->RewardCount);
}

void MissionItem::RenderSwitch() {
    if (auto* s = _completeSwitch.get()) s->SetState(_missionState->IsCompleted());
}

void MissionItem::RenderProgress() {
    if (auto* text = _progressDisplay.get()) text->SetText(_missionState->ProgressToString());
}

// --- TrainingMissionsWindow ---

void TrainingMissionsWindow::Init() {
    Game::GameInfo* gameInfo = Game::GameInfo::Instance();
    if (!gameInfo) return;
    // If the window was enabled before Init, its OnEnable returned early; this cycle makes the
    // missing subscriptions.
    const bool shown = isActiveAndEnabled();
    if (shown) OnDisable();
    _trainingMissions = &gameInfo->Island()->Missions().TrainingMissions();
    if (auto* item = _missionItem.get()) item->Init(_trainingMissions->MissionState());
    if (shown) OnEnable();
}

void TrainingMissionsWindow::OnEnable() {
    if (_trainingMissions == nullptr) return;  // not started yet
    chainCompleted_ = _trainingMissions->Completed().Subscribe([this] { Close(); });
    if (auto* item = _missionItem.get())
        itemSolved_ = item->Solved().Subscribe([this](MissionState& state) {
            // Closing comes first because a listener of solved_ may open another window in
            // response.
            Close();
            solved_.Raise(state);
        });
}

void TrainingMissionsWindow::OnDisable() {
    chainCompleted_.Disconnect();
    itemSolved_.Disconnect();
}

}  // namespace Game::UI::Windows::TrainingMissions
