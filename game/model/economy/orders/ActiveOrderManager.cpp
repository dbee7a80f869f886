/*
 * Derives one timer from three inputs: the manager, the switch and the active flag. Each setter
 * stores its input and lets TryStartTimer decide. A finished round raises Ready and does not
 * repeat by itself.
 */
#include "game/model/economy/orders/ActiveOrderManager.h"

#include "game/model/economy/orders/OrderManager.h"

namespace Game {

// A saved Id other than 0 does not fill manager_; it stays null until Set.
ActiveOrderManager::ActiveOrderManager(const Data::ActiveOrderManagerData& data)
    : isWorking_(data.Id == 0 ? true : data.IsWorking) {
    completedConnection_ = executionTimer_.Completed().Subscribe([this] { ready_.Raise(manager_); });
}

void ActiveOrderManager::Set(OrderManager& manager) {
    manager_ = &manager;
    TryStartTimer();
    changed_.Raise(manager_);
}

void ActiveOrderManager::SetWorking(bool isWorking) {
    isWorking_ = isWorking;
    TryStartTimer();
}

void ActiveOrderManager::SetActive(bool isActive) {
    isActive_ = isActive;
    TryStartTimer();
}

void ActiveOrderManager::TryStartTimer() {
    if (!isActive_ || !isWorking_) {
        executionTimer_.Stop();
        return;
    }
    // Starts from 0, so even setting the switch to its present value restarts a running round.
    if (manager_) executionTimer_.Start(manager_->Config().ExecutionTime, 0);
}

int ActiveOrderManager::GetActiveManagerId() const {
    return manager_ ? manager_->Id() : 0;
}

}  // namespace Game
