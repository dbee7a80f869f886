/*
 * Keeps the work timer in step with the chosen manager and the on/off switch, and turns each timer
 * completion into Ready for that manager. Set and SetWorking both go through TryStartTimer.
 */
#include "game/model/economy/expeditions/ActiveExpeditionManager.h"

#include "game/model/economy/expeditions/ExpeditionManager.h"

namespace Game {

ActiveExpeditionManager::ActiveExpeditionManager(const Data::ActiveExpeditionManagerData& data)
    : isWorking_(data.Id == 0 ? true : data.IsWorking) {
    completedConnection_ = executionTimer_.Completed().Subscribe([this] { ready_.Raise(manager_); });
}

void ActiveExpeditionManager::Set(ExpeditionManager& manager) {
    manager_ = &manager;
    // Started before Changed is raised, so listeners already find the new manager's timer set up.
    TryStartTimer();
    changed_.Raise(manager_);
}

void ActiveExpeditionManager::SetWorking(bool isWorking) {
    isWorking_ = isWorking;
    TryStartTimer();
}

void ActiveExpeditionManager::TryStartTimer() {
    if (!isWorking_) {
        executionTimer_.Stop();
        return;
    }
    if (manager_) executionTimer_.Start(manager_->Config().ExecutionTime, 0);
}

int ActiveExpeditionManager::GetActiveManagerId() const {
    return manager_ ? manager_->Config().Id : 0;
}

}  // namespace Game
