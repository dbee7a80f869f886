// An order factory's hired manager, the player's on/off switch, and the
// delivery round in game time. The round runs only while the factory is open
// (IsActive), the switch is on and a manager is hired; Ready ends each round.
#pragma once

#include "framework/common/Event.h"
#include "framework/time/ProgressTimer.h"
#include "game/model/saving/OrderFactoryCollectionData.h"

namespace Game {

class OrderManager;

class ActiveOrderManager {
public:
    // Working when no manager was hired, else as saved; inactive until the factory opens.
    explicit ActiveOrderManager(const Data::ActiveOrderManagerData& data);
    ActiveOrderManager(const ActiveOrderManager&) = delete;
    ActiveOrderManager& operator=(const ActiveOrderManager&) = delete;

    Pelm::Event<OrderManager*>& Changed() { return changed_; }
    Pelm::Event<OrderManager*>& Ready() { return ready_; }
    bool IsActive() const { return isActive_; }
    bool IsWorking() const { return isWorking_; }
    // Null until one is hired.
    OrderManager* Manager() const { return manager_; }
    Pelm::Time::Timer::ProgressTimer& ExecutionTimer() { return executionTimer_; }

    void Set(OrderManager& manager);
    void SetWorking(bool isWorking);
    void SetActive(bool isActive);
    // Inactive or switched off: the round stops. Otherwise, with a manager, a
    // full round starts over; without one nothing changes.
    void TryStartTimer();
    // The manager's configuration Id, 0 when none.
    int GetActiveManagerId() const;
    Data::ActiveOrderManagerData GetData() const { return {GetActiveManagerId(), isWorking_}; }

private:
    Pelm::EventSource<OrderManager*> changed_;
    Pelm::EventSource<OrderManager*> ready_;
    bool isActive_ = false;
    bool isWorking_;
    OrderManager* manager_ = nullptr;
    Pelm::Time::Timer::ProgressTimer executionTimer_;
    Pelm::ScopedConnection completedConnection_;
};

}  // namespace Game
