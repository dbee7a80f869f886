// The expedition manager slot: the manager set to work, the player's on/off
// switch, and the work timer in game time. Every run-out of the timer raises
// Ready; the investment decides whether the next one starts.
#pragma once

#include "framework/common/Event.h"
#include "framework/time/ProgressTimer.h"
#include "game/model/saving/ExpeditionCollectionData.h"

namespace Game {

class ExpeditionManager;

class ActiveExpeditionManager {
public:
    // Working when no manager was active, else as saved; the manager itself is set by the collection.
    explicit ActiveExpeditionManager(const Data::ActiveExpeditionManagerData& data);
    ActiveExpeditionManager(const ActiveExpeditionManager&) = delete;
    ActiveExpeditionManager& operator=(const ActiveExpeditionManager&) = delete;

    Pelm::Event<ExpeditionManager*>& Changed() { return changed_; }
    Pelm::Event<ExpeditionManager*>& Ready() { return ready_; }
    bool IsWorking() const { return isWorking_; }
    // Null until one is set.
    ExpeditionManager* Manager() const { return manager_; }
    Pelm::Time::Timer::ProgressTimer& ExecutionTimer() { return executionTimer_; }

    void Set(ExpeditionManager& manager);
    void SetWorking(bool isWorking);
    // Off: the timer stops. On with a manager: a full work period starts over.
    void TryStartTimer();
    // The manager's configuration Id, 0 when none.
    int GetActiveManagerId() const;
    Data::ActiveExpeditionManagerData GetData() const { return {GetActiveManagerId(), isWorking_}; }

private:
    Pelm::EventSource<ExpeditionManager*> changed_;
    Pelm::EventSource<ExpeditionManager*> ready_;
    bool isWorking_;
    ExpeditionManager* manager_ = nullptr;
    Pelm::Time::Timer::ProgressTimer executionTimer_;
    Pelm::ScopedConnection completedConnection_;
};

}  // namespace Game
